/*
 * Turns a stream of input events into one steady picture per frame. The functions that report
 * events only append a closure to a queue; `BeginFrame` clears last frame's changes, runs closures
 * from the front until one answers false, and then works out the pointer. The refused event stays
 * at the front and holds back all behind it, so events keep their order. The queries read the same
 * shared `Devices`, whose input state stays as it is until the next `BeginFrame`.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

/// A key or a mouse button.
struct Switch {
    bool held = false;
    // Set at most once a frame, which is what lets a press and its release be told apart.
    bool changed = false;

    bool WentDown() const { return changed && held; }
    bool WentUp() const { return changed && !held; }

    // A repeated press of a held key is used up without effect, so it cannot hold up the queue.
    // With a press and a release queued together, the press sets `changed`, and the release is
    // refused until the next frame.
    bool TrySet(bool down) {
        if (down == held) return true;
        if (changed) return false;
        held = down;
        changed = true;
        return true;
    }
};

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

/// The devices as this frame sees them. A `Try` answers false for an event that has to wait for the next frame.
struct Devices {
    // The sizes follow from the last enumerator of each enum, so a new one placed after `Middle`
    // or `Down` has to be named here; until then `at` throws for it.
    std::array<Switch, static_cast<std::size_t>(MouseButton::Middle) + 1> buttons;
    std::array<Switch, static_cast<std::size_t>(Key::Down) + 1> keys;
    Vec2 mouse{0};
    bool mouseMoved = false;
    Vec2 wheel{0};
    std::vector<Touch> touches;
    Pointer pointer;
    // The finger that holds the pointer, or empty while the mouse has it.
    std::optional<std::int64_t> pointerFinger;
    std::deque<std::function<bool()>> queue;

    Switch& Of(MouseButton button) { return buttons.at(static_cast<std::size_t>(button)); }
    Switch& Of(Key key) { return keys.at(static_cast<std::size_t>(key)); }

    // Afterwards no switch has changed, no ended touch is left and the rest are stationary, so the
    // event at the front of the queue is accepted and the queue cannot get stuck. Touches that
    // ended are dropped here and not earlier, which keeps them listed for their last frame.
    void ForgetLastFrame() {
        for (Switch& button : buttons) button.changed = false;
        for (Switch& key : keys) key.changed = false;
        mouseMoved = false;
        wheel = Vec2(0);
        std::erase_if(touches, IsOver);
        for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;
    }

    bool TryMoveMouse(Vec2 position) {
        if (position == mouse) return true;
        // A move behind a press or release waits, so that the button's change is seen where it
        // happened. Moves with nothing between them merge into one.
        if (std::ranges::any_of(buttons, &Switch::changed)) return false;
        mouse = position;
        mouseMoved = true;
        return true;
    }

    // When the mouse was dragged this frame, the release waits, so the end of the drag is seen
    // with the button still down.
    bool TryReleaseMouse(MouseButton button) { return !(mouseMoved && Of(button).held) && Of(button).TrySet(false); }

    bool TryTouch(const Touch& event) {
        const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
        if (touch == touches.end()) {
            // A finger that is not listed can only begin. Its other events are used up and
            // dropped, such as the lifting of a finger whose touch was cancelled before.
            if (event.phase != TouchPhase::Began) return true;
            // The pointer cannot go up and down again in one frame.
            if (std::ranges::any_of(touches, IsOver)) return false;
            touches.push_back(event);
            return true;
        }
        // Successive moves merge into the latest position. Any other second event for the same
        // finger waits: a move right after `Began` shows one frame later.
        const bool movesOn = touch->phase == TouchPhase::Moved && event.phase == TouchPhase::Moved;
        if (touch->phase != TouchPhase::Stationary && !movesOn) return false;
        *touch = event;
        return true;
    }

    bool TryCancelTouches() {
        // Waits until what the touches did this frame has been seen. With no touches both counts
        // are zero, and the event is used up.
        if (std::ranges::count(touches, TouchPhase::Stationary, &Touch::phase) != std::ssize(touches)) return false;
        for (Touch& touch : touches) touch.phase = TouchPhase::Cancelled;
        return true;
    }

    /// Whatever pressed the pointer keeps it until it lets go, so a second finger never makes it jump.
    void UpdatePointer() {
        const Pointer last = pointer;
        if (!last.held) {
            const auto began = std::ranges::find(touches, TouchPhase::Began, &Touch::phase);
            pointerFinger = began != touches.end() ? std::optional(began->finger) : std::nullopt;
        }

        const Switch& left = Of(MouseButton::Left);
        if (pointerFinger) {
            // The finger is sure to be listed: either it began this frame, or it held the pointer
            // last frame and so was not over when the ended touches were dropped.
            const Touch& touch = *std::ranges::find(touches, *pointerFinger, &Touch::finger);
            pointer = {.position = touch.position,
                       .held = !IsOver(touch),
                       .cancelled = touch.phase == TouchPhase::Cancelled,
                       .isTouch = true};
        } else if (last.isTouch && !mouseMoved && !left.WentDown()) {
            // After a touch the pointer rests where the finger left, until the mouse moves or its
            // left button goes down.
            pointer = {.position = last.position, .isTouch = true};
        } else {
            // A left button that was already down while a finger had the pointer does not count as
            // a press; it has to go down anew.
            pointer = {.position = mouse, .held = left.WentDown() || (last.held && left.held)};
        }
        pointer.pressed = pointer.held && !last.held;
        pointer.released = last.held && !pointer.held && !pointer.cancelled;
        // The assignments above reset `delta` to zero. It stays so on a press and on a change
        // between finger and mouse, where the difference would be a jump and not a movement.
        if (!pointer.pressed && pointer.isTouch == last.isTouch) pointer.delta = pointer.position - last.position;
    }
};

Devices& State() {
    return Immortal<Devices>();
}

}  // namespace

const Pointer& Input::GetPointer() {
    return State().pointer;
}

Vec2 Input::MousePosition() {
    return State().mouse;
}

bool Input::MouseDown(MouseButton button) {
    return State().Of(button).WentDown();
}

bool Input::MouseHeld(MouseButton button) {
    return State().Of(button).held;
}

bool Input::MouseUp(MouseButton button) {
    return State().Of(button).WentUp();
}

Vec2 Input::Wheel() {
    return State().wheel;
}

// The view is good until the next `BeginFrame`, which removes and adds touches.
std::span<const Touch> Input::Touches() {
    return State().touches;
}

bool Input::KeyDown(Key key) {
    return State().Of(key).WentDown();
}

bool Input::KeyHeld(Key key) {
    return State().Of(key).held;
}

bool Input::KeyUp(Key key) {
    return State().Of(key).WentUp();
}

void Input::MoveMouse(Vec2 position) {
    State().queue.emplace_back([position] { return State().TryMoveMouse(position); });
}

void Input::PressMouse(MouseButton button) {
    State().queue.emplace_back([button] { return State().Of(button).TrySet(true); });
}

void Input::ReleaseMouse(MouseButton button) {
    State().queue.emplace_back([button] { return State().TryReleaseMouse(button); });
}

void Input::TurnWheel(Vec2 notches) {
    State().queue.emplace_back([notches] {
        // Turns add up within a frame and are never refused: two of (0, 1) give (0, 2).
        State().wheel += notches;
        return true;
    });
}

void Input::SendTouch(const Touch& touch) {
    State().queue.emplace_back([touch] { return State().TryTouch(touch); });
}

void Input::CancelTouches() {
    State().queue.emplace_back([] { return State().TryCancelTouches(); });
}

void Input::PressKey(Key key) {
    State().queue.emplace_back([key] { return State().Of(key).TrySet(true); });
}

void Input::ReleaseKey(Key key) {
    State().queue.emplace_back([key] { return State().Of(key).TrySet(false); });
}

void Input::BeginFrame() {
    Devices& devices = State();
    devices.ForgetLastFrame();
    while (!devices.queue.empty() && devices.queue.front()()) devices.queue.pop_front();
    // Comes last because it compares the finished state of touches and buttons with last frame's
    // pointer.
    devices.UpdatePointer();
}

}  // namespace engine
