#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"

namespace Kestrin {
class UIState;
}

/// Stops time while the game is in the background, and greets a player who returns to a match with its options.
/// It lives across scenes.
class FocusController final : public engine::Behaviour {
public:
    static void Describe(engine::Type<FocusController>& type);

private:
    void OnEnable() override;
    void OnStart() override { Owner().KeepAcrossLoads(); }
    void OnFocus(bool hasFocus) override;

    std::string _gameplayScene;
    std::shared_ptr<Kestrin::UIState> _optionsState;
};
