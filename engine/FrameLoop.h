#pragma once

#include <functional>

#include "engine/base/Event.h"

namespace engine {

/// The order of a frame. Whoever owns the clock calls `Step`: the application, the playtest driver or a test.
class FrameLoop {
public:
    /// Raised after every enabled behaviour's `OnFocus`.
    static inline Event<bool> FocusChanged;

    /// Runs one frame that lasts `realSeconds`. `draw`, if given, runs in the drawing phase.
    static void Step(float realSeconds, const std::function<void()>& draw = {});

    static void SetFocus(bool hasFocus);

    /// Calls `OnQuit`, lets the tasks under way finish, destroys every object and commits the store.
    static void Quit();
};

}  // namespace engine
