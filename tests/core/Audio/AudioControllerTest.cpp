/*
 * Plays two short clips through a loopback device and judges the controller by what can be heard
 * and by which sources are playing. Hear steps frames and measures the loudest sample, while
 * Playing lists the clip names of the active sources. Stepping also moves the clips on, so the
 * waits in each test are chosen against their lengths of 1 s and 0.2 s. Mute and volume are
 * checked against the stored settings too.
 */
#include "core/Audio/AudioController.h"

#include <cmath>

#include "core/Audio/CardPurchaseAudioButton.h"
#include "core/Audio/PlayAndRemove.h"
#include "engine/audio/AudioDevice.h"
#include "engine/data/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Settings.h"
#include "engine/ui/controls/Button.h"
#include "tests/core/CoreTest.h"

namespace {

using namespace engine;
using enum AudioController::SoundType;
using testing::ElementsAre;
using testing::IsEmpty;

class AudioControllerTest : public CoreTest {
protected:
    // The base class sets the engine up before this opens the device, and the destructor closes
    // the device before the base class tears the engine down.
    AudioControllerTest() { AudioDevice::OpenLoopback(); }
    ~AudioControllerTest() override { AudioDevice::Close(); }

    static AudioController& Audio() { return AudioController::Instance(); }

    /// The loudest sample of that much time, once what came before has died away.
    static float Hear(float seconds) {
        constexpr float kSettling = 0.1f;
        float peak = 0;
        // Starts below zero, so the first 0.1 s is stepped and drained from the device but not
        // measured. Hear(0.3f) therefore moves time on by about 0.4 s.
        for (float heard = -kSettling; heard < seconds; heard += kFrame) {
            Step();
            for (const float sample : AudioDevice::Listen(kFrame)) {
                if (heard >= 0) peak = std::max(peak, std::abs(sample));
            }
        }
        return peak;
    }
    // The threshold lies well under the 0.02 that the tests demand of a clip at full volume.
    static bool IsHeard(float seconds = 0.1f) { return Hear(seconds) > 0.005f; }

    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        // A clip playing on two sources is listed twice, and the tests rely on the order in which
        // the sources are found.
        for (const auto& source : Scenes::FindAll<AudioSource>()) {
            if (source->IsPlaying()) names.push_back(source->Clip()->Name());
        }
        return names;
    }

    /// They last a second and a fifth of one.
    const AudioController::Clip tone = Assets::Load<AudioClip>("sounds/test-tone");
    const AudioController::Clip blip = Assets::Load<AudioClip>("sounds/test-blip");
};

TEST_F(AudioControllerTest, MusicLoopsAcrossScenesAndObeysOnlyItsOwnMute) {
    Audio().MuteAll();
    Audio().Play(tone, Music);
    EXPECT_FALSE(IsHeard());
    // Play is not called again: music started while muted becomes audible once its mute is lifted,
    // although MuteAll also muted the sounds.
    Audio().UnMuteMusic();
    const float full = Hear(1.5f);
    EXPECT_GT(full, 0.02);

    LoadScene("");
    // Asking for the piece that is already playing changes nothing. Had the volume of 0.1 been
    // taken over, the level would be a tenth of full, far outside the tolerance.
    Audio().Play(tone, Music, 0.1f);
    EXPECT_NEAR(Hear(1), full, full / 10);
    Audio().MuteMusic();
    EXPECT_FALSE(IsHeard());
    EXPECT_EQ(Settings::GetString("musicsettings"), "mute");
}

TEST_F(AudioControllerTest, EffectsAreHeardAtTheCallersVolumeUnlessStoredAsMuted) {
    // The stored word counts as muted in capitals as well.
    Settings::SetString("soundsettings", "MUTE");
    Settings::SetFloat("soundVolume", 0);
    Audio().Play(tone, SoundEffect2D);
    EXPECT_FALSE(IsHeard());

    Audio().UnMuteSounds();
    Audio().Play(tone, Speech);
    Audio().Play(tone, SoundEffect3D);
    Audio().Play("sounds/no-such-sound", SoundEffect2D);
    // The effect requested while muted would have about 0.8 s left, so this silence also shows
    // that lifting the mute does not bring it back.
    EXPECT_FALSE(IsHeard());

    Audio().Play("sounds/test-tone", SoundEffect2D);
    const float full = Hear(0.3f);
    // The stored volume is still 0, so it does not scale an effect; the volume given by the caller
    // does.
    EXPECT_GT(full, 0.02);
    // Silences the effect first, so that only the narration is measured. Narration is not touched
    // by the mute for sounds.
    Audio().StopSound(tone);
    Audio().Play(tone, Narration, 0.25f);
    Audio().MuteSounds();
    EXPECT_NEAR(Hear(0.3f) / full, 0.25, 0.03);
}

TEST_F(AudioControllerTest, ExclusivePlayersAreReusedAndStopInRealTime) {
    // With game time standing still, the 0.3 s limit below can only run out in real time.
    Time::SetScale(0);
    Audio().Play(tone, SoundEffect2D, 1, false, true, /*duration=*/0.3f);
    Audio().Play(tone, SoundEffect2D);
    Wait(0.5f);
    // The first tone was cut off at 0.3 s; this is the second, 0.5 s into its one second.
    EXPECT_THAT(Playing(), ElementsAre("test-tone"));

    // The timer of the sound that was stopped must not cut off the next one on its player.
    Audio().Play(blip, SoundEffect2D, 1, /*loop=*/true);
    // Frees the second player halfway through its tone. A timer left over from that tone would
    // fire 0.5 s later, inside the 0.9 s wait, and stop the new one.
    Audio().StopSound(tone);
    Audio().Play(tone, SoundEffect2D);
    Wait(0.9f);
    EXPECT_THAT(Playing(), ElementsAre("test-blip", "test-tone"));
    EXPECT_EQ(Scenes::FindAll<PlayAndRemove>().size(), 2U);

    // Both players are busy, so five more are needed, which makes seven before the clearing.
    for (int i = 0; i < 5; ++i) Audio().Play(tone, SoundEffect2D);
    Audio().Run(Audio().ClearExclusiveSounds());
    Step(10);
    EXPECT_EQ(Scenes::FindAll<PlayAndRemove>().size(), 3U);
}

TEST_F(AudioControllerTest, ABusySharedChannelIsTakenFromAOneShotFirstAndThenInTurn) {
    // Loaded before the first use of Audio(), so that this controller with its two shared channels
    // is the one that serves the test.
    LoadScene(R"(<Object name="Service"><AudioController SoundEffectChannel="2"/></Object>)");
    const auto play = [](const auto& clip, bool loop) { Audio().Play(clip, SoundEffect2D, 1, loop, false); };
    play(tone, true);
    play(tone, false);
    // Both channels are busy, and the one-shot on the second gives way before the loop on the
    // first.
    play(blip, true);
    EXPECT_THAT(Playing(), ElementsAre("test-tone", "test-blip"));
    // Only loops are left, so channels are taken in turn: the first here, the second for the tone
    // below.
    play(blip, true);
    EXPECT_THAT(Playing(), ElementsAre("test-blip", "test-blip"));
    play(tone, true);
    EXPECT_THAT(Playing(), ElementsAre("test-blip", "test-tone"));

    Audio().ChangeVolume(SoundEffect2D, 0.5f);
    EXPECT_FALSE(Audio().isSoundPlaying());
    EXPECT_EQ(Settings::GetFloat("soundVolume"), 0.5f);
}

TEST_F(AudioControllerTest, SwitchingMusicFadesTheOldPieceOutFirst) {
    Audio().Play(tone, Music);
    const float full = Hear(0.2f);
    const RoutineHandle fade = Audio().Run(Audio().SwitchMusic(blip, 0.5f));
    Hear(1.5f);
    // Measured about 1.7 s into the fade, when the old piece is at half its level and the new one
    // has not started.
    EXPECT_NEAR(Hear(0.1f) / full, 0.5, 0.1);
    EXPECT_THAT(Playing(), ElementsAre("test-tone"));
    StepUntil([&] { return !fade.IsRunning(); });
    EXPECT_THAT(Playing(), ElementsAre("test-blip"));
    EXPECT_TRUE(IsHeard(0.5f));
}

TEST_F(AudioControllerTest, ButtonsPlayTheirClips) {
    LoadScene(R"(<Object name="Plain"><Button/><PlayAudioButton audioToPlay="sounds/test-blip"/></Object>
        <Object name="Buy"><Button/>
          <CardPurchaseAudioButton enoughCoinsAudio="sounds/test-tone" insufficientCoinsAudio="sounds/test-blip"/>
        </Object>)");
    Step();
    Find("Plain").Require<Button>().onClick.Raise();
    Find("Buy").Require<Button>().onClick.Raise();
    Find("Buy").Require<CardPurchaseAudioButton>().SetInsufficientCoinsAudio();
    Find("Buy").Require<Button>().onClick.Raise();
    // No frame passes between the clicks, so all three clips are still playing, in click order.
    EXPECT_THAT(Playing(), ElementsAre("test-blip", "test-tone", "test-blip"));
}

TEST_F(AudioControllerTest, EventComponentsPlayInSequenceOrAtRandom) {
    LoadScene(R"(<Object name="Sequence"><PlayAudioByEventOverride _playAtOnEnable="true" _soundType="SoundEffect2D"
                     _audio="sounds/test-tone" _nextAudio="sounds/test-blip"/></Object>)");
    Wait(0.6f);
    EXPECT_THAT(Playing(), ElementsAre("test-tone"));
    LoadScene(R"(<Object name="Any"><PlayAudioByEventRandom _audioList="sounds/test-tone sounds/test-blip"/></Object>
                 <Object name="Music"><PlayAudioByEvent _audio="sounds/test-blip"/></Object>)");
    Wait(0.1f);
    // The tone outlives the scene that started it: at 0.7 s it is still within its one second.
    // Half a second later both clips are over.
    EXPECT_THAT(Playing(), ElementsAre("test-tone", "test-blip"));
    Wait(0.5f);
    EXPECT_THAT(Playing(), IsEmpty());

    for (int i = 0; i < 12; ++i) Find("Any").Send("PlayAudio");
    // If both clips are equally likely, twelve picks all fall on the same one in 1 of 2048 runs.
    EXPECT_THAT(Playing(), testing::IsSupersetOf({"test-tone", "test-blip"}));
    Find("Music").Send("PlayAudio");
    Wait(2);
    // Two seconds are ten times the length of the blip, so this component loops its clip by
    // default.
    EXPECT_THAT(Playing(), ElementsAre("test-blip"));
}

}  // namespace
