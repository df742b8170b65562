#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace Kestrin {
class UIState;
}

/// Keeps game time still while its object is on, whoever else sets it running, and gives it back afterwards.
class PauseWhileShown final : public engine::Behaviour {
public:
    static void Describe(engine::Type<PauseWhileShown>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void OnFocus(bool hasFocus) override { _hasFocus = hasFocus; }

    void Release();

    /// Time runs while this state is on. The loading screen waits on game time, and covers every way to resume.
    std::shared_ptr<Kestrin::UIState> _releasedBy;
    bool _hasFocus = true;
};
