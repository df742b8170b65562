/*
 * Starts a wait in game time at each enabling and then switches the state on, but starts none when
 * no state is set.
 */
#include "kestrin/KestrinExtentions/UIStateActivateAfterTime.h"

namespace Kestrin {

void UIStateActivateAfterTime::Describe(engine::Type<UIStateActivateAfterTime>& type) {
    type.Base<UIStateSwitch>();
    type.Field("Time", &UIStateActivateAfterTime::Time).Min(0);
}

void UIStateActivateAfterTime::OnEnable() {
    if (HasState()) Run(WaitAndActivate());
}

engine::Routine UIStateActivateAfterTime::WaitAndActivate() {
    co_await engine::GameSeconds(Time);
    Switch(true);
}

}  // namespace Kestrin
