/*
 * Passes a group's fading, tinting, greying and locking on to its object and the branch below
 * through the inherited placement.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/ui/canvas/Placement.h"

namespace engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha).Min(0).Max(1);
    type.Field("tint", &CanvasGroup::tint);
    type.Field("greyscale", &CanvasGroup::greyscale);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::Influence(Placement& placement) const {
    if (!IsEnabled()) return;
    placement.tint = placement.tint * tint;
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
    placement.tint.a *= glm::clamp(alpha, 0.0f, 1.0f);
    // The flags are only ever switched one way here, so an inner group cannot undo an outer one.
    if (greyscale) placement.isGreyed = true;
    if (!interactable) placement.isInteractable = false;
    if (!blocksRaycasts) placement.ignoresRaycasts = true;
}

}  // namespace engine
