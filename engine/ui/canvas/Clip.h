#pragma once

#include "engine/ui/canvas/Placement.h"
#include "engine/ui/canvas/UiElement.h"

namespace engine {

/// Keeps what is below it from being seen or hit outside the upright box around its rectangle.
class Clip final : public UiElement {
public:
    void Influence(Placement& placement) const override {
        if (IsEnabled()) placement.clip = placement.VisibleRect();
    }
};

}  // namespace engine
