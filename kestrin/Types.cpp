#include "kestrin/Types.h"

#include "kestrin/UIState/UIState.h"
#include "kestrin/UIState/UIStateController.h"
#include "kestrin/UIState/UIStateDependentBehaviour.h"
#include "kestrin/UIState/UIStatesConfig.h"

namespace Kestrin {

using engine::RegisterType;

void RegisterTypes() {
    RegisterType<UIState>();
    RegisterType<UIStateController>();
    RegisterType<UIStateDependentBehaviour>();
    RegisterType<UIStatesConfig>();
}

}  // namespace Kestrin
