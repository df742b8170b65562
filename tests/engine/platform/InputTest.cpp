/*
 * Sends mouse, touch, key and wheel events in bursts and checks how they are dealt out to the
 * frames that follow. Events wait until BeginFrame takes them up, so several frames may be needed
 * to play back one burst. Mouse and fingers drive the same pointer, which PointerFrames turns into
 * one short text per frame.
 */
#include "engine/platform/Input.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

/// What the pointer does in each of the next frames, as "state x".
std::vector<std::string> PointerFrames(int count) {
    std::vector<std::string> frames;
    for (int i = 0; i < count; ++i) {
        Input::BeginFrame();
        const Pointer& p = Input::GetPointer();
        // The states that mark a change are asked before held, so a frame with both flags set
        // reads as the change.
        const char* state = p.pressed     ? "press"
                            : p.released  ? "release"
                            : p.cancelled ? "cancel"
                            : p.held      ? "hold"
                                          : "up";
        frames.push_back(fmt::format("{} {}", state, p.position.x));
    }
    return frames;
}

// Moves in a row collapse into the last one, while a press and a release each get a frame. So 5
// and 10 become "press 10", 15 and 20 become "hold 20", and the move to 30 shares its frame with
// the second press.
TEST(Input, GestureQuickerThanAFrameIsSeenWholeAndWhereItHappened) {
    Input::MoveMouse({5, 0});
    Input::MoveMouse({10, 0});
    Input::PressMouse();
    Input::MoveMouse({15, 0});
    Input::MoveMouse({20, 0});
    Input::ReleaseMouse();
    Input::MoveMouse({30, 0});
    Input::PressMouse();
    Input::ReleaseMouse();
    EXPECT_THAT(PointerFrames(6), ElementsAre("press 10", "hold 20", "release 20", "press 30", "release 30", "up 30"));
}

// The second finger may take the pointer because the first has already lifted when its touch
// begins.
TEST(Input, QuickTapsOfDifferentFingersAreAllSeen) {
    Input::SendTouch({1, {10, 0}, Began});
    Input::SendTouch({1, {10, 0}, Ended});
    Input::SendTouch({2, {20, 0}, Began});
    Input::SendTouch({2, {25, 0}, Moved});
    Input::SendTouch({2, {25, 0}, Ended});
    EXPECT_THAT(PointerFrames(6), ElementsAre("press 10", "release 10", "press 20", "hold 25", "release 25", "up 25"));
    EXPECT_TRUE(Input::Touches().empty());
}

// The pointer stays with the finger that pressed first. When that one lifts, the pointer goes up
// at 10 and does not jump to the finger still resting at 80, which remains in the list of touches.
TEST(Input, SecondFingerNeverTakesThePointerOver) {
    Input::SendTouch({1, {10, 0}, Began});
    Input::SendTouch({2, {90, 0}, Began});
    Input::SendTouch({2, {80, 0}, Moved});
    Input::SendTouch({1, {10, 0}, Ended});
    EXPECT_THAT(PointerFrames(3), ElementsAre("press 10", "release 10", "up 10"));
    ASSERT_EQ(Input::Touches().size(), 1U);
    EXPECT_EQ(Input::Touches()[0].phase, Stationary);
}

TEST(Input, CancelledTouchIsNoReleaseAndItsLaterEventsAreDropped) {
    Input::SendTouch({1, {10, 0}, Began});
    Input::CancelTouches();
    EXPECT_THAT(PointerFrames(3), ElementsAre("press 10", "cancel 10", "up 10"));

    // The finger was already cancelled, so its end gives neither a release nor a move to 50.
    Input::SendTouch({1, {50, 0}, Ended});
    Input::MoveMouse({70, 0});
    EXPECT_THAT(PointerFrames(1), ElementsAre("up 70"));
}

TEST(Input, KeyAndWheelLastOneFrameAndKeyRepeatIsNoNewPress) {
    Input::PressKey(Key::Escape);
    Input::TurnWheel({0, 1});
    // Turns within one frame add up: 1 + 2 = 3.
    Input::TurnWheel({0, 2});
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyDown(Key::Escape));
    EXPECT_EQ(Input::Wheel().y, 3);

    // Without a release in between, a second press is the system's key repeat: the key stays held
    // but is not newly down.
    Input::PressKey(Key::Escape);
    Input::BeginFrame();
    EXPECT_FALSE(Input::KeyDown(Key::Escape));
    EXPECT_TRUE(Input::KeyHeld(Key::Escape));
    EXPECT_EQ(Input::Wheel().y, 0);
}

}  // namespace
}  // namespace engine
