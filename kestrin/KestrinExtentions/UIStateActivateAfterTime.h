#pragma once

#include "kestrin/UIState/UIStateSwitches.h"

namespace Kestrin {

/// Switches its state on once it has been enabled for `Time` seconds of game time.
class UIStateActivateAfterTime final : public UIStateSwitch {
public:
    float Time = 1;

    static void Describe(engine::Type<UIStateActivateAfterTime>& type);

private:
    void OnEnable() override;
    engine::Routine WaitAndActivate();
};

}  // namespace Kestrin
