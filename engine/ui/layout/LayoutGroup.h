#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

/// A layout of its object's active children. It sets their anchors and positions and ignores their scale and rotation.
class LayoutGroup : public Layout {
public:
    /// Left, bottom, right and top.
    Vec4 padding{0};
    /// Where the children gather when there is room to spare: (0, 0) is bottom-left, (1, 1) top-right.
    Vec2 align{0.5f};
    Fit fit = Fit::None;

    static void Describe(Type<LayoutGroup>& type);

protected:
    Vec2 PaddingSize() const { return {padding.x + padding.z, padding.y + padding.w}; }
    /// The room inside the padding.
    Vec2 InnerSize() const;
    /// Fits the object to a block of that size, and answers where the block's top-left corner goes.
    /// Such places count rightwards and downwards from the object's top-left corner.
    Vec2 MakeRoomFor(Vec2 block);
    /// How far right and down something goes that has that much room to spare.
    Vec2 Aligned(Vec2 spare) const { return spare * Vec2(align.x, 1 - align.y); }
    static void Put(Object& child, Vec2 topLeft, Vec2 size);

    template <class Visit>
    void ForEachChild(Visit visit) const {
        for (int i = 0; i < Owner().ChildCount(); ++i) {
            if (Owner().Child(i).IsActive()) visit(Owner().Child(i));
        }
    }
};

}  // namespace engine
