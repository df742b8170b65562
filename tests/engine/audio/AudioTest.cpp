/*
 * Plays clips through a loopback device and judges the result by loudness, so no test depends on
 * real speakers. The fixture gives one source a short tone before a device is open. The tests then
 * open the loopback themselves, step the engine frame by frame and read back as much sound as
 * passed. The last test opens no device and watches only whether the source still says it is
 * playing.
 */
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Assets.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class AudioTest : public test::EngineTest {
protected:
    AudioTest() { source.SetClip(Held("sounds/test-tone")); }
    ~AudioTest() override { AudioDevice::Close(); }

    /// The loudness of the left and the right side while that much time passes.
    static Vec2 Hear(float seconds) {
        // Root mean square of interleaved stereo: even samples are left, odd ones right, and count
        // goes up once per pair. If no samples arrived the result would be not-a-number, which
        // fails both the "louder than" and the "quieter than" checks.
        Vec2 energy{0};
        float count = 0;
        for (float heard = 0; heard < seconds; heard += kFrame) {
            Step();
            const std::vector<float> samples = AudioDevice::Listen(kFrame);
            for (std::size_t i = 0; i < samples.size(); i += 2, ++count) {
                energy += Vec2(samples[i] * samples[i], samples[i + 1] * samples[i + 1]);
            }
        }
        return {std::sqrt(energy.x / count), std::sqrt(energy.y / count)};
    }

    /// The clip once it has been decoded beside the main thread, so that what follows does not depend on how soon.
    static std::shared_ptr<AudioClip> Held(const std::string& path) {
        auto clip = Assets::Load<AudioClip>(path);
        const bool isShort = clip->Length() <= AudioClip::kLongestHeld;
        // Gives up after 500 waits of 10 ms, about five seconds. A clip longer than kLongestHeld
        // is returned without waiting, since it is not held in memory.
        for (int wait = 0; isShort && !clip->Held() && wait < 500; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return clip;
    }

    static constexpr float kSilence = 0.001f;
    // Initialised before the constructor body runs, which already sets the clip on it.
    AudioSource& source = Object::Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, AClipIsHeardForItsLengthAndWaitsWhilePaused) {
    AudioDevice::OpenLoopback();
    ASSERT_NEAR(source.Clip()->Length(), 1, 0.01);
    source.Play();
    EXPECT_GT(Hear(0.5f).x, 0.02);
    source.Pause();
    // The loudness of this stretch is thrown away, so that the change has time to take effect
    // before silence is measured.
    Hear(0.1f);
    EXPECT_LT(Hear(1).x, kSilence);
    source.Play();
    // Half a second was heard before the pause, so 0.4 s more stays inside the one-second clip and
    // the next 0.2 s passes its end. Had the clip begun again here, it would still be playing
    // after those 0.6 s.
    EXPECT_GT(Hear(0.4f).x, 0.02);
    Hear(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Hear(0.2f).x, kSilence);
}

TEST_F(AudioTest, AShortClipIsPlayedFromMemoryAndALongOneFromItsFile) {
    AudioDevice::OpenLoopback();
    const std::shared_ptr<const HeldSound> tone = source.Clip()->Held();
    ASSERT_TRUE(tone);
    EXPECT_EQ(tone->samples.size(), std::lround(source.Clip()->Length() * tone->rate) * tone->channels);

    const auto long_ = Held("sounds/test-long");
    EXPECT_FALSE(long_->Held());
    source.SetClip(long_);
    source.Play();
    // Listens in stretches of 0.8 s, because one measurement over the whole clip could hide a part
    // that fell silent.
    for (float second = 0; second < 4.8f; second += 0.8f) {
        SCOPED_TRACE(second);
        EXPECT_GT(Hear(0.8f).x, 0.02);
    }
    Hear(0.3f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Hear(0.2f).x, kSilence);
}

TEST_F(AudioTest, ALoopFollowsVolumeGroupsAndPanUntilItsObjectGoes) {
    AudioDevice::OpenLoopback();
    WriteAsset("group.xml",
               R"(<AudioMixerGroup volume="0.5"><parent><AudioMixerGroup volume="0.5"/></parent></AudioMixerGroup>)");
    source.loop = true;
    source.Play();
    const float full = Hear(3).x;

    source.volume = 0.5f;
    source.group = Assets::Load<AudioMixerGroup>("group");
    Hear(0.1f);
    // The source, its group and the parent group each halve the sound: 0.5 * 0.5 * 0.5 = 0.125.
    // Both measurements span about three rounds of the tone, so they compare like with like.
    EXPECT_NEAR(Hear(3).x / full, 0.125, 0.01);

    source.pan = 1;
    Hear(0.1f);
    const Vec2 panned = Hear(0.5f);
    EXPECT_GT(panned.y, 3 * panned.x);

    source.Owner().Destroy();
    Hear(0.1f);
    EXPECT_LT(Hear(0.2f).y, kSilence);
}

TEST_F(AudioTest, WithoutADeviceASourceKeepsRealTime) {
    // With scaled time standing still, only real time can bring the clip to its end. At pitch 2
    // the one-second tone lasts 0.5 s, which lies between the checks at 0.45 s and 0.55 s.
    Time::SetScale(0);
    source.pitch = 2;
    source.Play();
    Wait(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
