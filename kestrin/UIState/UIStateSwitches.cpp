/*
 * Carries a fixed on or off from a component to the UI state service, at once or at each click of
 * the button on the same object. A missing state is logged and skipped, so the service never
 * receives a null one from here.
 */
#include "kestrin/UIState/UIStateSwitches.h"

#include "engine/ui/controls/Button.h"
#include "kestrin/UIState/UIStateController.h"

namespace Kestrin {
namespace {

bool IsSelected(const std::shared_ptr<UIState>& state, const engine::Component& user) {
    if (!state) engine::Log::Error("No UIState selected on {}", engine::NameOf(typeid(user)));
    return state != nullptr;
}

}  // namespace

void UIStateSwitch::Describe(engine::Type<UIStateSwitch>& type) {
    type.Field("State", &UIStateSwitch::State);
}

bool UIStateSwitch::HasState() const {
    return IsSelected(State, *this);
}

void UIStateSwitch::Switch(bool isActive) const {
    if (HasState()) UIStateController::Service->SetState(State, isActive);
}

void UIStateSwitch::SwitchOnClick(bool isActive) {
    // Only `isActive` is fixed here. `State` is read at each click, so a later change of it
    // counts.
    Owner().Require<engine::Button>().onClick.Add(this, [this, isActive] { Switch(isActive); });
}

void UIStateListSwitch::Describe(engine::Type<UIStateListSwitch>& type) {
    type.Field("StateList", &UIStateListSwitch::StateList);
}

void UIStateListSwitch::SwitchOnClick(bool isActive) {
    Owner().Require<engine::Button>().onClick.Add(this, [this, isActive] {
        // A copy, because whoever hears of a change may rewrite the list.
        for (const auto& state : UIStates(StateList)) {
            // A missing entry doesn't hold up the rest. Order matters within a group: switching on
            // A and then B of the same group leaves just B on.
            if (IsSelected(state, *this)) UIStateController::Service->SetState(state, isActive);
        }
    });
}

}  // namespace Kestrin
