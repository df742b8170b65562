#pragma once

#include "engine/base/Math.h"

namespace engine {

/// One step of a gesture. Positions are in screen units.
struct PointerEvent {
    enum class Kind {
        Down,
        Up,     ///< to what took the press, wherever the pointer is by then
        Click,  ///< after `Up`, when released over what was pressed and nothing was dragged
        InitializePotentialDrag,
        BeginDrag,
        Drag,
        EndDrag,
        Scroll,
    };

    Kind kind = Kind::Down;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Notches of the wheel, for `Scroll`.
    Vec2 wheel{0};
};

/// What a component implements to get pointer events. An event goes to the object that was hit or the nearest above
/// it with an enabled component that takes its kind, and there to each such component.
class PointerHandler {
public:
    virtual bool Takes(PointerEvent::Kind kind) const = 0;
    virtual void Handle(const PointerEvent& event) = 0;
    /// For a taker of presses: whether the press now rests on it, and has neither slid off nor become a drag.
    virtual void SetHeld(bool /*isHeld*/) {}
    /// False for one that swallows presses without acting on them.
    virtual bool IsInteractable() const { return true; }

protected:
    ~PointerHandler() = default;
};

}  // namespace engine
