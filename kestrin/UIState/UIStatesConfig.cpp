/*
 * Tells the engine which fields the state groups and their config have, and creates the permanent
 * UI on request.
 */
#include "kestrin/UIState/UIStatesConfig.h"

namespace Kestrin {

void StatePreview::Describe(engine::Type<StatePreview>& type) {
    type.Field("Name", &StatePreview::Name);
    type.Field("States", &StatePreview::States);
}

void UIStatesConfig::Describe(engine::Type<UIStatesConfig>& type) {
    type.Field("GroupedStates", &UIStatesConfig::GroupedStates);
    type.Field("_permanentUI", &UIStatesConfig::_permanentUI);
}

void UIStatesConfig::InstantiatePermanentCanvas() const {
    // Nothing records that this has run, so a second call creates a second set.
    for (const auto& original : _permanentUI) engine::Instantiate(original).KeepAcrossLoads();
}

}  // namespace Kestrin
