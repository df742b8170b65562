#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "kestrin/UIState/UIStateService.h"

namespace Kestrin {

class UIStateDependentBehaviour;
class UIStatesConfig;

/// Connects a scene to the UI states. Put it first in the scene, ahead of anything that switches a state.
class UIStateController final : public engine::Behaviour {
public:
    /// Empty until the first controller is created; from then on the one registry of the process.
    static inline engine::Ref<UIStateService> Service;

    static void Describe(engine::Type<UIStateController>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Setup();
    void UnregisterBehaviours();

    static inline bool _instantiatedPermanentCanvas = false;

    std::shared_ptr<UIStatesConfig> _uiStateConfig;
    UIStates _activeStatesOnSceneLoaded;
    std::vector<engine::Ref<UIStateDependentBehaviour>> _uiStateDependentBehaviours;
};

}  // namespace Kestrin
