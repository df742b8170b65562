/*
 * Supplies the steps that layouts of children share: fitting the object to a block, finding the
 * block's corner and placing a child.
 */
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding);
    type.Field("align", &LayoutGroup::align).Min(0).Max(1);
    type.Field("fit", &LayoutGroup::fit);
}

Vec2 LayoutGroup::InnerSize() const {
    return Owner().LocalRect().Size() - PaddingSize();
}

Vec2 LayoutGroup::MakeRoomFor(Vec2 block) {
    // Comes first, because `InnerSize` below must measure the resized object.
    Resize(fit, block + PaddingSize());
    return Vec2(padding.x, padding.w) + Aligned(InnerSize() - block);
}

void LayoutGroup::Put(Object& child, Vec2 topLeft, Vec2 size) {
    child.SetAnchor({0, 1});
    child.size = size;
    // Downwards is negative here: a 100 by 50 child at (10, 20) with a central pivot goes to (60,
    // -45).
    child.SetAnchoredPosition(Vec2(topLeft.x, -topLeft.y - size.y) + size * child.pivot);
}

}  // namespace engine
