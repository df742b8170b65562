#pragma once

#include "engine/platform/Input.h"
#include "tests/support/EngineTest.h"

// The player's hand. Each call steps the frames it needs; points are in screen units.
namespace test {

inline void Press(engine::Vec2 point) {
    engine::Input::MoveMouse(point);
    engine::Input::PressMouse();
    EngineTest::Step();
}

/// In even steps, one a frame.
inline void MoveTo(engine::Vec2 point, int frames = 1) {
    const engine::Vec2 from = engine::Input::MousePosition();
    for (int frame = 1; frame <= frames; ++frame) {
        engine::Input::MoveMouse(glm::mix(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
        EngineTest::Step();
    }
}

inline void Release() {
    engine::Input::ReleaseMouse();
    EngineTest::Step();
}

inline void Tap(engine::Vec2 point) {
    Press(point);
    Release();
}

/// At the object's centre, whatever lies on top there.
inline void Tap(const engine::Object& object) {
    Tap(object.WorldRect().Center());
}

inline void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

}  // namespace test
