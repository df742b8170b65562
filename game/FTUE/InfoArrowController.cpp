/*
 * Moves between help pages by switching on the state of the neighbouring page. The index is worked
 * out again on enable and on each state change, so it also follows pages opened by other means.
 */
#include "game/FTUE/InfoArrowController.h"

#include <algorithm>

#include "engine/ui/controls/Button.h"
#include "kestrin/UIState/UIStateController.h"

using Kestrin::UIStateController;

void InfoArrowController::Describe(engine::Type<InfoArrowController>& type) {
    type.Field("_stateList", &InfoArrowController::_stateList);
    type.Field("_leftBtn", &InfoArrowController::_leftBtn).Required();
    type.Field("_rightBtn", &InfoArrowController::_rightBtn).Required();
    type.Operation("PreviousState", &InfoArrowController::PreviousState);
    type.Operation("NextState", &InfoArrowController::NextState);
}

void InfoArrowController::OnEnable() {
    UpdateIndex(nullptr);
    Listen(_leftBtn->onClick, &InfoArrowController::PreviousState);
    Listen(_rightBtn->onClick, &InfoArrowController::NextState);
    Listen(UIStateController::Service->ChangeUIStateEvent, &InfoArrowController::UpdateIndex);
}

void InfoArrowController::UpdateIndex(const std::shared_ptr<Kestrin::UIState>& /*state*/) {
    _currentIndex = kNoPage;
    for (const auto& page : _stateList) {
        // The loop runs on after a match, so with several active pages the last one in the list
        // decides. With none, the index stays at kNoPage.
        if (!UIStateController::Service->IsStateActive(page)) continue;
        _currentIndex = static_cast<int>(std::ranges::find(_stateList, page) - _stateList.begin());
    }
}

void InfoArrowController::PreviousState() {
    // The first page and kNoPage both stop here.
    if (_currentIndex > 0) TurnTo(_currentIndex - 1);
}

void InfoArrowController::NextState() {
    // The size is signed, so an empty list gives -1 and nothing happens. From kNoPage, a list with
    // pages turns to page 0.
    if (_currentIndex < std::ssize(_stateList) - 1) TurnTo(_currentIndex + 1);
}

void InfoArrowController::TurnTo(int index) {
    _currentIndex = index;
    UIStateController::Service->SetState(_stateList[index], true);
}
