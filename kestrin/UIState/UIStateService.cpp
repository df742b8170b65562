/*
 * Holds every known state in one list, with its on/off flag and its group. Entries are matched by
 * name hash, so separate assets of one name share an entry. Registration adds a state switched off
 * or assigns its group, and `SetState` keeps a group to one active state. Behaviours read the
 * result through `IsAnyStateActive`.
 */
#include "kestrin/UIState/UIStateService.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Kestrin {

void UIStateService::RegisterState(const std::shared_ptr<UIState>& state, int groupID) {
    if (!state) return engine::Log::Error("[UIStateService/RegisterState] No UIState given");
    RuntimeState* entry = Find(*state);
    if (!entry) {
        _states.push_back({state, false, groupID});
    } else if (groupID >= 0) {
        entry->StateGroupID = groupID;
    }
}

void UIStateService::SetState(const std::shared_ptr<UIState>& state, bool isActive) {
    if (!state) return engine::Log::Error("[UIStateService/SetState] No UIState given");
    RuntimeState* entry = Find(*state);
    if (!entry) return _states.push_back({state, isActive, NO_GROUP_STATE});

    if (entry->StateGroupID != NO_GROUP_STATE) {
        for (RuntimeState& other : _states) {
            if (other.StateGroupID == entry->StateGroupID) other.Active = false;
        }
    }
    // Comes after the loop, which clears this entry too: with A on in group 0, switching on B
    // clears both and then sets B.
    entry->Active = isActive;
    // Raised last, so handlers already see the new flags.
    if (isActive) ChangeUIStateEvent.Raise(state);
}

bool UIStateService::IsStateActive(const std::shared_ptr<UIState>& state) const {
    return state && std::any_of(_states.begin(), _states.end(), [&](const RuntimeState& entry) {
               return entry.Active && entry.Scriptable->Hash() == state->Hash();
           });
}

bool UIStateService::IsAnyStateActive(const UIStates& states) const {
    // An empty list counts as inactive.
    return std::any_of(states.begin(), states.end(), [this](const auto& state) { return IsStateActive(state); });
}

RuntimeState* UIStateService::Find(const UIState& state) {
    for (RuntimeState& entry : _states) {
        if (entry.Scriptable->Hash() == state.Hash()) return &entry;
    }
    return nullptr;
}

}  // namespace Kestrin
