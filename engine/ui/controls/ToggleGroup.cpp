/*
 * Keeps at most one member on, and refuses to let the last one go off unless that is allowed.
 * Members add and remove themselves, and call back here when they change. A disabled group
 * enforces neither rule.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/ui/controls/Toggle.h"

namespace engine {

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::SwitchAllOff() {
    // Lifted for the loop, as the last member would otherwise refuse.
    const bool wasAllowed = std::exchange(allowSwitchOff, true);
    // Loops over a copy, since listeners may make toggles join or leave.
    for (const Ref<Toggle>& member : std::vector(_toggles)) {
        if (member) Log::Guard([&] { member->SetIsOn(false); });
    }
    allowSwitchOff = wasAllowed;
}

void ToggleGroup::Add(Toggle& toggle) {
    // Members that are gone are cleared out here.
    std::erase_if(_toggles, [](const Ref<Toggle>& member) { return !member; });
    _toggles.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
    std::erase(_toggles, &toggle);
}

bool ToggleGroup::LetsGoOff(const Toggle& toggle) const {
    const auto isAnotherOn = [&](const Ref<Toggle>& member) { return member && member != &toggle && member->IsOn(); };
    return allowSwitchOff || !IsEnabled() || std::any_of(_toggles.begin(), _toggles.end(), isAnotherOn);
}

void ToggleGroup::SwitchOffAllBut(const Toggle& chosen) {
    if (!IsEnabled()) return;
    for (const Ref<Toggle>& member : std::vector(_toggles)) {
        // Checked for each member: if a listener has switched the chosen toggle off, the rest are
        // left alone.
        if (member && member != &chosen && chosen.IsOn()) Log::Guard([&] { member->SetIsOn(false); });
    }
}

}  // namespace engine
