#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "kestrin/Service/IService.h"
#include "kestrin/UIState/UIState.h"

namespace Kestrin {

struct RuntimeState {
    std::shared_ptr<UIState> Scriptable;
    bool Active = false;
    int StateGroupID = 0;
};

/// Knows which states are on. The states of a group exclude each other, like radio buttons.
/// A missing state is never active; registering or switching one is an error and changes nothing.
class UIStateService final : public IService {
public:
    static constexpr int NO_GROUP_STATE = -1;

    /// Raised when a registered state is switched on, also when it was on already.
    engine::Event<std::shared_ptr<UIState>> ChangeUIStateEvent;

    void Preprocess() override {}
    void Postprocess() override {}

    /// A negative group never takes a registered state out of its own.
    void RegisterState(const std::shared_ptr<UIState>& state, int groupID);
    /// Switches the state's whole group off first, whichever way the state goes.
    /// A state seen for the first time joins no group and raises nothing.
    void SetState(const std::shared_ptr<UIState>& state, bool isActive);

    bool IsStateActive(const std::shared_ptr<UIState>& state) const;
    bool IsAnyStateActive(const UIStates& states) const;

private:
    RuntimeState* Find(const UIState& state);

    std::vector<RuntimeState> _states;
};

}  // namespace Kestrin
