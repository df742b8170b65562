#pragma once

#include <memory>

#include "engine/ui/canvas/UiElement.h"

namespace engine {

class Material;
class Painter;

/// Something that shows in its object's rectangle and that the pointer can hit, however transparent it is.
class Graphic : public UiElement {
public:
    Color color;
    std::shared_ptr<Material> material;
    bool raycastTarget = true;
    /// How far the pointer may miss the left, bottom, right and top edge.
    Vec4 raycastPadding{0};

    static void Describe(Type<Graphic>& type);

    /// Called only while a frame is drawn, and only when the graphic may show.
    virtual void Paint(Painter& painter) = 0;
    /// True only when it leaves nothing behind its rectangle to be seen.
    virtual bool IsOpaque() const { return false; }
    /// The size its content asks for, given no more than that width.
    virtual Vec2 PreferredSize(float widest) const;

    /// Enabled, with some colour, and neither hidden, faded out nor clipped away from above.
    bool IsVisible() const;
    Rect HitRect(const Rect& rect) const;
    Graphic* AsGraphic() final { return this; }
};

}  // namespace engine
