/*
 * Polls the state service once a frame and switches the object when the answer changes. `Register`
 * hooks the check to the `Update` signal of `EventService`, not to the object's own frame
 * callback, so it also runs while the object is off. A change goes either straight to
 * `CompleteShow` or `CompleteHide`, or through the overridable `Prepare` methods, which must end
 * there themselves.
 */
#include "kestrin/UIState/UIStateDependentBehaviour.h"

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "kestrin/Service/EventService.h"
#include "kestrin/Service/ServiceProvider.h"
#include "kestrin/UIState/UIStateService.h"

namespace Kestrin {

void UIStateDependentBehaviour::Describe(engine::Type<UIStateDependentBehaviour>& type) {
    type.Field("ActiveStates", &UIStateDependentBehaviour::ActiveStates);
    type.Field("ShowInstantly", &UIStateDependentBehaviour::ShowInstantly);
    type.Field("HideInstantly", &UIStateDependentBehaviour::HideInstantly);
    // The template arguments pick the `Select` overload that takes an object.
    type.Operation<void, UIStateDependentBehaviour, engine::Ref<engine::Object>>("Select",
                                                                                 &UIStateDependentBehaviour::Select);
    type.Operation("ClearSelection", &UIStateDependentBehaviour::ClearSelection);
}

void UIStateDependentBehaviour::Register() {
    _stateService = ServiceProvider::GetService<UIStateService>().get();
    // Registering without a group leaves a group that the state already has untouched.
    for (const auto& state : ActiveStates) _stateService->RegisterState(state, UIStateService::NO_GROUP_STATE);
    _eventService = ServiceProvider::GetService<EventService>().get();
    _eventService->Update().Register({this, &UIStateDependentBehaviour::UpdateIfCorrectUIStateIsActive});
}

void UIStateDependentBehaviour::Unregister() {
    // Empty if `Register` never ran or the service is gone.
    if (!_eventService) return;
    _eventService->Update().Unregister({this, &UIStateDependentBehaviour::UpdateIfCorrectUIStateIsActive});
}

void UIStateDependentBehaviour::UpdateIfCorrectUIStateIsActive() {
    const bool active = _stateService->IsAnyStateActive(ActiveStates);
    // An object that starts switched on while its state is active passes once, so that
    // `_isShowing` becomes true. Without that, the check below would refuse to hide it later.
    const bool isFirstShow = active && !_initialized;
    if (active == Owner().IsActive() && !isFirstShow) return;
    _initialized = true;

    // Leaves alone an object that was on from the start without an active state, and keeps an exit
    // still in progress from being started again each frame.
    if (active == _isShowing) return;
    _isShowing = active;
    if (active) {
        ShowInstantly ? CompleteShow() : PrepareToShow();
    } else {
        HideInstantly ? CompleteHide() : PrepareToHide();
    }
}

void UIStateDependentBehaviour::CompleteShow() {
    Owner().SetActive(true);
}

void UIStateDependentBehaviour::CompleteHide() {
    // An exit may finish while the object is being destroyed.
    if (!IsDestroyed()) Owner().SetActive(false);
}

void UIStateDependentBehaviour::Select(engine::Ref<engine::Object> object) {
    if (!object) return;
    ClearSelection();
    engine::EventSystem::SetSelected(object.Get());
}

void UIStateDependentBehaviour::Select(engine::Ref<engine::Selectable> control) {
    if (control) Select(control->Owner());
}

void UIStateDependentBehaviour::ClearSelection() {
    engine::EventSystem::SetSelected(nullptr);
}

}  // namespace Kestrin
