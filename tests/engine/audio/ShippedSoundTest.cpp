/*
 * Records the game's own sounds through a loopback device and checks their length, loudness, start
 * and loop seam. Each recording plays a clip as a loop on one shared source, stepping frames until
 * enough samples have come in, and keeps the left side. The tests then look at the peak of the
 * whole or of a few samples at the place that matters.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Assets.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class ShippedSoundTest : public test::EngineTest {
protected:
    ShippedSoundTest() { AudioDevice::OpenLoopback(); }
    ~ShippedSoundTest() override { AudioDevice::Close(); }

    /// The left side of the clip, played as a loop until `beyond` seconds after its end.
    std::vector<float> Record(const std::string& path, float beyond) {
        const auto clip = Assets::Load<AudioClip>(path);
        _source.SetClip(clip);
        _source.loop = true;
        _source.Play();
        std::vector<float> left;
        // Sound comes in whole frames, so the result can be somewhat longer than asked for but is
        // never shorter.
        while (left.size() < Samples(clip->Length() + beyond)) {
            Step();
            const std::vector<float> both = AudioDevice::Listen(kFrame);
            for (size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
        }
        _source.Stop();
        // Takes what is still heard just after the stop off the device, so that the next recording
        // does not begin with it.
        AudioDevice::Listen(0.1f);
        return left;
    }

    static size_t Samples(float seconds) { return static_cast<size_t>(seconds * AudioDevice::kLoopbackRate); }
    // The greatest distance from zero on either side: a low of -0.6 and a high of 0.4 give 0.6.
    // The span must not be empty, because both found places are read.
    static float Peak(std::span<const float> samples) {
        const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
        return std::max(-*low, *high);
    }

private:
    AudioSource& _source = Object::Create("Speaker").Add<AudioSource>();
};

TEST_F(ShippedSoundTest, EffectsAreSoftShortAndStartAtOnce) {
    // Goes through the folder itself, so a newly added effect is tested without being listed here.
    for (const auto& file : std::filesystem::directory_iterator(test::SourceFolder() + "/assets/sounds")) {
        SCOPED_TRACE(file.path());
        const std::vector<float> sound = Record("sounds/" + file.path().stem().string(), 0);
        EXPECT_LT(sound.size(), Samples(4));
        EXPECT_THAT(Peak(sound), testing::AllOf(testing::Gt(0.04f), testing::Lt(0.55f)));
        // Something must be audible within the first 20 ms, or the effect would seem to lag behind
        // what causes it.
        EXPECT_GT(Peak(std::span(sound).first(Samples(0.02f))), 0.002f);
    }
}

TEST_F(ShippedSoundTest, LoopsAreWholeBarsAndHaveNoGapOrClickAtTheSeam) {
    // Each length is a number of beats times 60 over the beats per minute, such as 64 * 60 / 100 =
    // 38.4 s.
    const std::pair<const char*, float> loops[] = {
        {"music/menu", 64 * 60.0f / 100}, {"music/play", 32 * 60.0f / 112}, {"music/resolution", 64 * 60.0f / 120}};
    for (const auto& [path, seconds] : loops) {
        SCOPED_TRACE(path);
        // The seam is looked up at this length below, so a wrong length ends the test.
        ASSERT_NEAR(Assets::Load<AudioClip>(path)->Length(), seconds, 1e-3);
        const std::vector<float> music = Record(path, 0.1f);
        EXPECT_THAT(Peak(music), testing::AllOf(testing::Gt(0.4f), testing::Lt(0.9f)));

        // Eight samples from the end of the first round and eight from the start of the second,
        // which the extra 0.1 s of recording supplies. A peak near zero would be a gap, and a jump
        // of more than 0.04 between neighbours a click.
        const auto seam = std::span(music).subspan(Samples(seconds) - 8, 16);
        EXPECT_GT(Peak(seam), 0.005f);
        for (size_t i = 1; i < seam.size(); ++i) EXPECT_NEAR(seam[i], seam[i - 1], 0.04f);
    }
}

}  // namespace
