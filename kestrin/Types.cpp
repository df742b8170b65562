/*
 * Registers the library's assets and components with the engine in a single call. Derived
 * components have entries of their own beside their base, as `AnimatedUIStateDependentBehaviour`
 * does. `UIStateSwitch` has none and is named only as a base in `Describe`. Services are absent
 * because `ServiceProvider` constructs them in code.
 */
#include "kestrin/Types.h"

#include "kestrin/KestrinExtentions/AnimatedUIStateDependentBehaviour.h"
#include "kestrin/KestrinExtentions/UIStateActivateAfterTime.h"
#include "kestrin/UIState/UIState.h"
#include "kestrin/UIState/UIStateController.h"
#include "kestrin/UIState/UIStateDependentBehaviour.h"
#include "kestrin/UIState/UIStateSwitches.h"
#include "kestrin/UIState/UIStatesConfig.h"

namespace Kestrin {

using engine::RegisterType;

void RegisterTypes() {
    RegisterType<UIState>();
    RegisterType<UIStateController>();
    RegisterType<UIStateDependentBehaviour>();
    RegisterType<UIStatesConfig>();
    RegisterType<UIStateActivateButton>();
    RegisterType<UIStateActivateOnAwake>();
    RegisterType<UIStateActivateOnEnable>();
    RegisterType<UIStateDeactivateButton>();
    RegisterType<UIStateListActivate>();
    RegisterType<UIStateListDeactivate>();
    RegisterType<AnimatedUIStateDependentBehaviour>();
    RegisterType<UIStateActivateAfterTime>();
}

}  // namespace Kestrin
