#pragma once

#include "engine/ui/canvas/UiElement.h"

namespace engine {

/// Fades, tints, greys, locks or lets the pointer through everything on and below its object.
class CanvasGroup final : public UiElement {
public:
    float alpha = 1;
    /// Multiplies the colours of the branch.
    Color tint = Color::White();
    /// Draws the branch in shades of grey.
    bool greyscale = false;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void Describe(Type<CanvasGroup>& type);
    void Influence(Placement& placement) const override;
};

}  // namespace engine
