/*
 * Checks the camera components by loading small scenes and stepping time: which shot has priority,
 * how a screen fade runs, which camera is the main one, and how small animators move. Wait goes on
 * in real time even when game time is stopped, which the last test uses to tell the two apart.
 */
#include "core/Camera/CameraController.h"
#include "engine/data/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/drawing/Overlay.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/camera/VirtualCamera.h"
#include "kestrin/UIState/UIStateController.h"
#include "tests/core/CoreTest.h"

namespace {

using namespace engine;
using CameraTest = CoreTest;

TEST_F(CameraTest, TheStateSwitchedOnChoosesTheShot) {
    // The three states share one group. "Other" has no camera assigned to it, so switching to it
    // must leave both shots at priority 0.
    for (const std::string name : {"Near", "Far", "Other"}) WriteAsset(name + ".xml", "<UIState/>");
    WriteAsset("config.xml",
               R"(<UIStatesConfig><GroupedStates><Item States="Near Far Other"/></GroupedStates></UIStatesConfig>)");
    LoadScene(R"(<Object name="Cameras"><UIStateController _uiStateConfig="config"/>
          <CameraController><camerasStates>
            <Item virtualCamera="Near" state="Near"/><Item virtualCamera="Far" state="Far"/>
          </camerasStates></CameraController>
          <Object name="Near"><VirtualCamera/></Object><Object name="Far"><VirtualCamera/></Object></Object>
        <Object name="Second"><CameraController/></Object>)");
    Step();
    // A second controller does not stay: its whole object is removed.
    EXPECT_FALSE(Scenes::Find("Second"));
    for (const std::string state : {"Near", "Far", "Other"}) {
        Kestrin::UIStateController::Service->SetState(Assets::Load<Kestrin::UIState>(state), true);
        for (const char* shot : {"Near", "Far"}) {
            EXPECT_EQ(Find(shot).Require<VirtualCamera>().priority, state == shot ? 1 : 0) << state << shot;
        }
    }
}

TEST_F(CameraTest, AFadeFollowsItsCurveEndsAndCanBeRedone) {
    // The curve falls from 1 to 0 and is run through at double speed, so the fade takes 0.5 s. At
    // 0.25 s the fill is half opaque, and at 0.55 s it is gone.
    LoadScene(R"(<Object name="Fade"><FadeCamera _timeMultiplier="2" _fadeCurve="0 1, 1 0"/></Object>)");
    for (int fade = 0; fade < 2; ++fade) {
        Wait(0.25f);
        // Stops the test here if there is no fill, since front() must not be called on an empty
        // list.
        ASSERT_EQ(Overlay::Fills().size(), 1U);
        EXPECT_NEAR(Overlay::Fills().front().a, 0.5, 0.01);
        Wait(0.3f);
        EXPECT_TRUE(Overlay::Fills().empty());
        // Starts the fade again for the second round, which has to give the same values.
        Find("Fade").Send("RedoFade");
    }
}

TEST_F(CameraTest, AReplacedMainCameraComesBackAndAClearingOneOutlivesItsScene) {
    LoadScene(R"(<Object name="StandIn"><ReplaceMainCamera/><Camera/></Object>
                 <Object name="Main"><Camera clear="Depth"/><ClearFlagCamera/></Object>)");
    Step();
    EXPECT_FALSE(Find("Main").Require<Camera>().IsEnabled());
    LoadScene("");
    ASSERT_EQ(Camera::Main(), Find("Main").Get<Camera>());
    EXPECT_EQ(Camera::Main()->clear, Camera::Clear::SolidColor);
}

TEST_F(CameraTest, SmallAnimatorsMoveInTheirOwnSpaceAndInGameTime) {
    LoadScene(R"(<Object name="Top" rotation="0 0 90"><rotateGO speed="90"/></Object>
                 <Object name="Wheel"><Rotate/></Object>
                 <Object name="Pulse" scale="2"><ScaleAnimationCurve _velocity="0.5"/></Object>
                 <Object name="Saved" scale="2"><ScaleAnimationCurve _saveOriginalScale="true"/></Object>)");
    Wait(1);
    Time::SetScale(0);
    // This second passes with game time stopped and must add nothing; in real time the wheel would
    // be at -180 degrees.
    Wait(1);
    // A quarter turn about its own y axis carries z onto its x axis, which the initial roll of 90
    // degrees has pointed along world y. A turn about the world's y axis would give 0 here.
    EXPECT_NEAR(Find("Top").ToWorld({0, 0, 1}).y, 1, 0.001);
    EXPECT_NEAR(Find("Wheel").EulerAngles().z, -90, 0.1);
    EXPECT_NEAR(Find("Pulse").scale.x, 1.35, 0.001);
    EXPECT_NEAR(Find("Saved").scale.x, 2.4, 0.001);
}

}  // namespace
