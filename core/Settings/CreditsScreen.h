#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Canvas;
}

/// Scrolls the credits upwards. They are a scene of their own, loaded on top of the others.
class CreditsScreen final : public engine::Behaviour {
public:
    engine::Ref<engine::Object> content;
    /// Seconds of game time before it starts to scroll.
    float delay = 0;
    /// Screen units a frame.
    float speed = 0.8f;
    bool repeat = false;

    static void Describe(engine::Type<CreditsScreen>& type);

    /// Does nothing while the credits are there or on their way.
    static void Show();
    static void Hide();
    void Close() { Hide(); }

    void Restart();
    // Not called by the game; kept on purpose.
    /// For a scroll view's change event: at the bottom, credits that repeat start again.
    void CheckMovement(engine::Vec2 position);

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::Canvas> canvas;
    float canvasHeight = 0;
    float timeCount = 0;
};
