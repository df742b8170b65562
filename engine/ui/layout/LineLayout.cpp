/*
 * Measures the active children as one block, summing along the axis and taking the largest across
 * it, then places them in a second pass from the corner that `MakeRoomFor` returns.
 */
#include "engine/ui/layout/LineLayout.h"

#include <algorithm>

namespace engine {

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("spacing", &LineLayout::spacing);
    type.Field("stretch", &LineLayout::stretch);
}

void LineLayout::Arrange() {
    const int across = 1 - _along;
    Vec2 block{0};
    int count = 0;
    ForEachChild([&](Object& child) {
        block[_along] += child.size[_along] + (count++ > 0 ? spacing : 0);
        block[across] = std::max(block[across], child.size[across]);
    });
    // The block then fills the room across, so fitting leaves that side of the object unchanged.
    if (stretch) block[across] = InnerSize()[across];

    Vec2 next = MakeRoomFor(block);
    ForEachChild([&](Object& child) {
        Vec2 size = child.size;
        if (stretch) size[across] = block[across];
        Vec2 corner = next;
        // Only the part across is used, as `MakeRoomFor` has already aligned the whole block along
        // the axis.
        corner[across] += Aligned(block - size)[across];
        Put(child, corner, size);
        next[_along] += size[_along] + spacing;
    });
}

}  // namespace engine
