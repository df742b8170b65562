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
    /// Late, so that it has the last word over another screen that has just closed.
    void OnLateFrame() override { Hold(); }

    void OnFocusChanged(bool hasFocus);
    void Hold();
    void Release();

    /// Time runs while this state is on. The loading screen waits on game time, and covers every way to resume.
    std::shared_ptr<Kestrin::UIState> _releasedBy;
    bool _hasFocus = true;
};
