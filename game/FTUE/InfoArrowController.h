#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "kestrin/UIState/UIState.h"

namespace engine {
class Button;
}

/// Turns through a list of help pages with two arrow buttons.
class InfoArrowController final : public engine::Behaviour {
public:
    static void Describe(engine::Type<InfoArrowController>& type);

    /// Finds the page that shows, whichever state has just changed.
    void UpdateIndex(const std::shared_ptr<Kestrin::UIState>& state);
    void PreviousState();
    void NextState();

private:
    static constexpr int kNoPage = -1;

    void OnEnable() override;
    void TurnTo(int index);

    Kestrin::UIStates _stateList;
    engine::Ref<engine::Button> _leftBtn;
    engine::Ref<engine::Button> _rightBtn;
    int _currentIndex = kNoPage;
};
