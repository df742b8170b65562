/*
 * Holds what graphics share: their described fields, a default size, and the tests for showing and
 * being hit.
 */
#include "engine/ui/drawing/Graphic.h"

#include "engine/graphics/Material.h"
#include "engine/ui/canvas/UiTree.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color);
    // Alpha has no storage of its own; it reads and writes the colour's.
    type.Property(
        "alpha", [](Graphic& graphic) { return graphic.color.a; },
        [](Graphic& graphic, float alpha) { graphic.color.a = alpha; });
    type.Field("material", &Graphic::material);
    type.Field("raycastTarget", &Graphic::raycastTarget);
    type.Field("raycastPadding", &Graphic::raycastPadding);
}

Vec2 Graphic::PreferredSize(float /*widest*/) const {
    return Owner().LocalRect().Size();
}

bool Graphic::IsVisible() const {
    return IsActiveAndEnabled() && color.a > 0 && UiTree::PlacementOf(Owner()).IsVisible();
}

Rect Graphic::HitRect(const Rect& rect) const {
    // Positive padding widens the rectangle: from 0 to 10 across, x = 2 and z = 3 give -2 to 13.
    return {rect.min - Vec2(raycastPadding.x, raycastPadding.y), rect.max + Vec2(raycastPadding.z, raycastPadding.w)};
}

}  // namespace engine
