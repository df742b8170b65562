/*
 * Keeps a toggle's state, the objects that show it and its group in step. A change goes through
 * one method, which asks the group, stores and shows the state, switches the others off and then
 * reports. Joining a group leaves the former one first.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/ui/controls/ToggleGroup.h"

namespace engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>();
    type.Field("isOn", &Toggle::_isOn);
    type.Property(
        "group", [](Toggle& toggle) { return toggle._group; }, &Toggle::Join);
    type.Field("whenOn", &Toggle::whenOn);
    type.Field("whenOff", &Toggle::whenOff);
    type.Field("onValueChanged", &Toggle::onValueChanged);
    type.Operation("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn || (!isOn && _group && !_group->LetsGoOff(*this))) return;
    // Stored before the group acts, because the group lets the old toggle go off only once it sees
    // another one on.
    _isOn = isOn;
    ShowState();
    if (isOn && _group) _group->SwitchOffAllBut(*this);
    // A listener of the toggle that went off may have chosen yet another.
    if (_isOn == isOn) onValueChanged.Raise(isOn);
}

ToggleGroup* Toggle::Group() const {
    return _group.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    Join(group);
    if (_isOn && group) group->SwitchOffAllBut(*this);
}

void Toggle::OnCreate() {
    if (!_group) Join(Owner().GetInParents<ToggleGroup>());
    ShowState();
}

void Toggle::Join(const Ref<ToggleGroup>& group) {
    // Leaving first also keeps a toggle that joins the same group again from being listed twice.
    if (_group) _group->Remove(*this);
    _group = group;
    if (_group) _group->Add(*this);
}

void Toggle::ShowState() {
    if (whenOn) whenOn->SetActive(_isOn);
    if (whenOff) whenOff->SetActive(!_isOn);
}

}  // namespace engine
