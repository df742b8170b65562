#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on. It never switches one on by itself.
class ToggleGroup final : public Component {
public:
    /// Whether the toggle that is on may be switched off, leaving none.
    bool allowSwitchOff = false;

    static void Describe(Type<ToggleGroup>& type);

    /// Leaves no toggle on, whatever `allowSwitchOff` says.
    void SwitchAllOff();

private:
    friend class Toggle;

    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    bool LetsGoOff(const Toggle& toggle) const;
    void SwitchOffAllBut(const Toggle& chosen);

    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
