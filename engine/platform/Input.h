#pragma once

#include <cstdint>
#include <span>

#include "engine/base/Math.h"

namespace engine {

enum class MouseButton { Left, Right, Middle };
enum class Key { Escape, Enter, Space, Left, Right, Up, Down };
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen. It is still listed in the frame in which it ends.
struct Touch {
    std::int64_t finger = 0;
    Vec2 position{0};
    TouchPhase phase = TouchPhase::Began;
};

/// The left mouse button or the finger that came down first, whichever the player is using.
struct Pointer {
    Vec2 position{0};
    /// How far it moved since the last frame. Nothing in the frame of a press.
    Vec2 delta{0};
    bool pressed = false;    ///< Went down this frame.
    bool held = false;       ///< Is down: true with `pressed`, false with `released`.
    bool released = false;   ///< Went up this frame.
    bool cancelled = false;  ///< The system took the touch away this frame; that is no release.
    bool isTouch = false;    ///< A finger does not hover: its position means nothing once it is up.
};

/// What the player's hands did this frame. Positions are in screen units.
///
/// Events are queued, and `BeginFrame` takes only as many as one frame can tell apart: a press, a move while pressed
/// and a release each get a frame of their own. So the quickest click is seen whole, at the place where it happened.
class Input {
public:
    static const Pointer& GetPointer();

    static Vec2 MousePosition();
    static bool MouseDown(MouseButton button = MouseButton::Left);
    static bool MouseHeld(MouseButton button = MouseButton::Left);
    static bool MouseUp(MouseButton button = MouseButton::Left);
    /// Notches turned this frame; positive is right, and away from the player.
    static Vec2 Wheel();

    /// Oldest first.
    static std::span<const Touch> Touches();

    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);
    static bool KeyUp(Key key);

    // The window supplies events through these, and so do tests. They show from the next frame on.
    static void MoveMouse(Vec2 position);
    static void PressMouse(MouseButton button = MouseButton::Left);
    static void ReleaseMouse(MouseButton button = MouseButton::Left);
    static void TurnWheel(Vec2 notches);
    static void SendTouch(const Touch& touch);
    static void CancelTouches();
    static void PressKey(Key key);
    static void ReleaseKey(Key key);

    /// The first step of every frame.
    static void BeginFrame();
};

}  // namespace engine
