#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "kestrin/UIState/UIState.h"

namespace Kestrin {

/// The base of the components that switch one state.
class UIStateSwitch : public engine::Behaviour {
public:
    std::shared_ptr<UIState> State;

    static void Describe(engine::Type<UIStateSwitch>& type);

protected:
    /// Logs an error when there is none.
    bool HasState() const;
    void Switch(bool isActive) const;
    void SwitchOnClick(bool isActive);
};

/// The base of the components that switch a list of states, in its order, when their button is clicked.
class UIStateListSwitch : public engine::Behaviour {
public:
    UIStates StateList;

    static void Describe(engine::Type<UIStateListSwitch>& type);

protected:
    void SwitchOnClick(bool isActive);
};

class UIStateActivateButton final : public UIStateSwitch {
    void OnCreate() override { SwitchOnClick(true); }
};

class UIStateDeactivateButton final : public UIStateSwitch {
    void OnCreate() override { SwitchOnClick(false); }
};

class UIStateActivateOnAwake final : public UIStateSwitch {
    void OnCreate() override { Switch(true); }
};

class UIStateActivateOnEnable final : public UIStateSwitch {
    void OnEnable() override { Switch(true); }
};

}  // namespace Kestrin

class UIStateListActivate final : public Kestrin::UIStateListSwitch {
    void OnCreate() override { SwitchOnClick(true); }
};

class UIStateListDeactivate final : public Kestrin::UIStateListSwitch {
    void OnCreate() override { SwitchOnClick(false); }
};
