#pragma once

#include <memory>

#include "engine/ui/drawing/Graphic.h"

namespace engine {

class Polygon;
class Sprite;
class Texture;

/// Shows a sprite, or without one a plain colour. A sprite with a border is stretched only between its corners.
class Image final : public Graphic {
public:
    enum class Aspect {
        Stretch,
        Fit,    ///< as large as fits the rectangle, placed by the pivot
        Cover,  ///< fills the rectangle and is cropped to it, placed by the pivot
    };
    /// Which way the picture grows with `fillAmount`. The turning ones start at the top.
    enum class Fill { Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };

    std::shared_ptr<Sprite> sprite;
    Aspect aspect = Aspect::Stretch;
    float borderScale = 1;
    /// Clear it for a frame that is empty inside its border, which saves painting that.
    bool drawCenter = true;
    Fill fill = Fill::Rightwards;
    float fillAmount = 1;

    static void Describe(Type<Image>& type);

    void Paint(Painter& painter) override;
    bool IsOpaque() const override;
    Vec2 PreferredSize(float widest) const override;

private:
    /// How much detail of the sprite it takes to draw it stretched so in the object's units.
    int LevelToShow(const Painter& painter, Vec2 stretch) const;
    Rect PictureRect(const Rect& area) const;
    void PaintSliced(Painter& painter, const Rect& picture) const;
    /// Paints what the fill leaves of one piece of `whole`.
    void PaintFilled(Painter& painter, Polygon piece, Texture* texture, const Rect& whole) const;
};

}  // namespace engine
