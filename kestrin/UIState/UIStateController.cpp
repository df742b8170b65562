/*
 * Ties the behaviours of the loaded scenes and the configured groups to the shared state service.
 * Creation fetches the service, sets up the permanent canvas once per process, runs `Setup` and
 * then switches on the initial states. Each later scene load repeats `Setup` alone.
 */
#include "kestrin/UIState/UIStateController.h"

#include "engine/scene/Scenes.h"
#include "kestrin/Service/ServiceProvider.h"
#include "kestrin/UIState/UIStateDependentBehaviour.h"
#include "kestrin/UIState/UIStatesConfig.h"

namespace Kestrin {

void UIStateController::Describe(engine::Type<UIStateController>& type) {
    type.Field("_uiStateConfig", &UIStateController::_uiStateConfig).Required();
    type.Field("_activeStatesOnSceneLoaded", &UIStateController::_activeStatesOnSceneLoaded);
}

void UIStateController::OnCreate() {
    if (!Service) Service = ServiceProvider::GetService<UIStateService>().get();
    if (!_instantiatedPermanentCanvas) {
        _uiStateConfig->InstantiatePermanentCanvas();
        _instantiatedPermanentCanvas = true;
    }
    // Groups must be known before a state is switched on, or it would not switch off the others in
    // its group.
    Setup();
    for (const auto& state : _activeStatesOnSceneLoaded) Service->SetState(state, true);
    engine::Scenes::Loaded.Add(this, &UIStateController::Setup);
}

void UIStateController::OnDestroy() {
    engine::Scenes::Loaded.Remove(this, &UIStateController::Setup);
    UnregisterBehaviours();
}

void UIStateController::Setup() {
    // Behaviours that outlive a load are found again below and would otherwise be called twice a
    // frame.
    UnregisterBehaviours();
    // Hidden screens are inactive, and they need the registration to be shown at all.
    _uiStateDependentBehaviours = engine::Scenes::FindAll<UIStateDependentBehaviour>(engine::Include::Inactive);
    for (const auto& behaviour : _uiStateDependentBehaviours) behaviour->Register();

    // A group's ID is its position in the config: the first is 0, the second 1.
    int groupID = 0;
    for (const StatePreview& group : _uiStateConfig->GroupedStates) {
        for (const auto& state : group.States) Service->RegisterState(state, groupID);
        ++groupID;
    }
}

void UIStateController::UnregisterBehaviours() {
    for (const auto& behaviour : _uiStateDependentBehaviours) {
        if (behaviour) behaviour->Unregister();
    }
}

}  // namespace Kestrin
