#pragma once

#include "engine/ui/canvas/Placement.h"
#include "engine/ui/canvas/UiElement.h"

namespace engine {

/// Lets the pointer hit the graphics on and below its object. While it is disabled the pointer passes through all of
/// them, whatever other ray casters there are above or below.
class GraphicRaycaster final : public UiElement {
public:
    void Influence(Placement& placement) const override {
        placement.hasRaycaster = true;
        if (!IsEnabled()) placement.ignoresRaycasts = true;
    }
};

}  // namespace engine
