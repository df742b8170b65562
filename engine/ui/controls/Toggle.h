#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

class ToggleGroup;

/// A control that each click switches on or off. Unless it is given a group, it joins the nearest one above it.
class Toggle final : public Selectable {
public:
    /// Raised only for a change. In a group the new toggle is on by the time the old one reports off, and reports last.
    Event<bool> onValueChanged;
    /// Optional objects that are active only in that state.
    Ref<Object> whenOn;
    Ref<Object> whenOff;

    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _isOn; }
    /// Works whether or not the toggle is interactable. Its group may refuse to let it go off.
    void SetIsOn(bool isOn);

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

private:
    void OnCreate() override;
    void OnClicked() override { SetIsOn(!_isOn); }
    void Join(const Ref<ToggleGroup>& group);
    void ShowState();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

}  // namespace engine
