/*
 * Drives the frame loop by hand to check the target frame rate chosen for a display, the render
 * scale that follows the measured rate, and the pausing of time when focus is lost. Display rates
 * are overridden before a scene with the component loads, and frames of a fixed length then stand
 * in for a fast or slow device.
 */
#include "engine/FrameLoop.h"
#include "engine/data/Assets.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "game/Types.h"
#include "kestrin/UIState/UIStateController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessMatch.h"

namespace {

using namespace engine;

class FrameRateAndFocus : public test::EngineTest {
protected:
    FrameRateAndFocus() {
        test::HeadlessMatch::RegisterTypes();
        game::RegisterTypes();
    }

    void StartOn(std::vector<int> refreshRates, const std::string& attributes = "") const {
        Device::Override().refreshRates = std::move(refreshRates);
        LoadScene(R"(<Object name="Rate"><TargetFrameRate qualitySettings="graphics/settings" )" + attributes +
                  "/></Object>");
        Step();
    }

    // Runs seconds times framesPerSecond equal frames: 1.5 seconds at 20 is 30 frames of 0.05. The
    // scale carries over between calls, so the order of calls within a test matters.
    static float ScaleAfter(float seconds, float framesPerSecond) {
        for (int frame = 0; frame < seconds * framesPerSecond; ++frame) FrameLoop::Step(1 / framesPerSecond);
        return RenderSettings::Current().renderScale;
    }
};

TEST_F(FrameRateAndFocus, FastDisplaysSetTheRateAndAllOthersGetThirty) {
    // 59 still counts as a fast display, while 50, an unknown rate and zero fall back to 30.
    const std::pair<std::vector<int>, int> cases[] = {{{120, 60}, 120}, {{50}, 30}, {{59}, 59}, {{}, 30}, {{0}, 30}};
    for (const auto& [rates, target] : cases) {
        StartOn(rates);
        EXPECT_EQ(Application::TargetFrameRate(), target);
    }
    EXPECT_EQ(ScaleAfter(10, 10), 1) << "the scale is left alone unless the scene asks for more";
}

TEST_F(FrameRateAndFocus, TheRenderScaleFollowsTheRateInSteps) {
    StartOn({60}, R"(enableDynamicResolution="true")");
    FrameLoop::Step(0);
    // One and a half slow seconds are not enough to act on. Within the next one the scale drops by
    // a single step of about 0.04.
    EXPECT_EQ(ScaleAfter(1.5f, 20), 1);
    EXPECT_NEAR(ScaleAfter(1, 20), 0.96f, 0.002f);
    const float lowest = ScaleAfter(60, 20);
    // Twelve steps of 0.04 from 1 come to 0.52; the tolerance is about half a step.
    EXPECT_NEAR(lowest, 0.52f, 0.021f);

    // 33 frames a second neither lowers nor raises the scale, while 36 raises it below. In
    // between, stopped time keeps even 60 from having an effect.
    EXPECT_EQ(ScaleAfter(10, 33), lowest);
    Time::SetScale(0);
    EXPECT_EQ(ScaleAfter(10, 60), lowest);
    Time::SetScale(1);
    EXPECT_NEAR(ScaleAfter(60, 36), 0.98f, 0.021f);
}

TEST_F(FrameRateAndFocus, TimeStopsInTheBackgroundAndOnlyAMatchReopensWithItsOptions) {
    const std::string states = R"(<Object><UIStateController _uiStateConfig="states/config"/></Object>)";
    LoadScene(states + R"(<Object><FocusController _gameplayScene="Match" _optionsState="states/Options"/></Object>)");
    Step();
    // The controller comes from the scene loaded before and has to outlive it. Lobby goes first,
    // so options opened by Match cannot be mistaken for its own.
    for (const std::string scene : {"Lobby", "Match"}) {
        LoadScene(states, scene);
        FrameLoop::SetFocus(false);
        EXPECT_EQ(Time::Scale(), 0);
        FrameLoop::SetFocus(true);
        EXPECT_EQ(Time::Scale(), 1);
        const auto options = Assets::Load<Kestrin::UIState>("states/Options");
        EXPECT_EQ(Kestrin::UIStateController::Service->IsStateActive(options), scene == "Match");
    }
}

}  // namespace
