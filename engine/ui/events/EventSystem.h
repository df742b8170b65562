#pragma once

#include "engine/base/Math.h"

namespace engine {

class Object;

/// Turns the pointer into events for the UI, and holds the selection. It is always there.
class EventSystem {
public:
    /// How far a press travels before it is a drag, in screen units.
    static constexpr float kDragThreshold = 20;

    /// The system's own object, which outlasts scene loads. Messages for it go to what is placed below it too.
    static Object& CurrentObject();

    /// Null when nothing is selected.
    static Object* Selected();
    static void SetSelected(Object* object);

    /// The object of the frontmost ray cast target at a point of the screen, or null.
    static Object* ObjectAt(Vec2 point);
    /// The object that would act on a press or click that hits `hit`, or null.
    static Object* PressTarget(Object* hit);

private:
    friend class Ui;

    static void HandleInput();
};

}  // namespace engine
