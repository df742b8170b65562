#pragma once

#include "engine/ui/canvas/Placement.h"

namespace engine {

class DrawList;
class Material;
class Polygon;
class Texture;
struct TextureRegion;

/// What one graphic paints with, in its object's own space. It applies the clip, the material, and the fading and
/// greying that come from above; the graphic's own colour is the graphic's to apply. Textures must outlast the frame.
class Painter {
public:
    Painter(DrawList& list, const Placement& placement, const Material* material);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// The object's rectangle.
    const Rect& Area() const { return _placement.rect; }
    /// The alpha that the groups above multiply in.
    float Opacity() const { return _placement.tint.a; }
    /// How many real pixels one unit of the object's height covers.
    float PixelsPerUnit() const;
    /// The same for its width and its height.
    Vec2 PixelsPerUnitEachWay() const;
    /// Whether the object's axes are the screen's, mirrored or not.
    bool IsUpright() const;
    /// The nearest point that falls on the corner of a real pixel.
    Vec2 SnapToPixel(Vec2 point) const;

    void Draw(const Rect& rect, const TextureRegion& region, Color color);
    void Draw(Polygon polygon, Texture* texture, Color color);
    void Fill(const Rect& rect, Color color);
    /// A large fill goes without a texture: that saves most of each pixel's cost, but takes a draw call of its own.
    bool IsWorthFilling(const Rect& rect) const;

private:
    void Add(Polygon polygon, Texture* texture, Color color);

    DrawList& _list;
    const Placement& _placement;
    const Material* _material;
};

}  // namespace engine
