/*
 * Merges mouse and touch into one pointer: the first touch wins for the position, while either
 * device can start, hold or end a click.
 */
#include "core/Utils/Utils.h"

#include "engine/platform/Input.h"

using engine::Input;

namespace {

// The emptiness test must come first, because `front` of an empty list is undefined.
bool FirstTouchIs(engine::TouchPhase phase) {
    return !Input::Touches().empty() && Input::Touches().front().phase == phase;
}

}  // namespace

engine::Vec2 Utils::GetInputPosition() {
    return Input::Touches().empty() ? Input::MousePosition() : Input::Touches().front().position;
}

bool Utils::GetClickStarted() {
    return Input::MouseDown() || FirstTouchIs(engine::TouchPhase::Began);
}

bool Utils::GetClickOngoing() {
    return Input::MouseHeld() || !Input::Touches().empty();
}

bool Utils::GetClickEnded() {
    return Input::MouseUp() || FirstTouchIs(engine::TouchPhase::Ended);
}
