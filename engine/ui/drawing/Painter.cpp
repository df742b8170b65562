/*
 * Carries shapes from an object's space to the screen. Draw() and Fill() both end in Add(), which
 * transforms, clips, tints and passes on to the draw list. The painter keeps references to the
 * list and placement, so both must outlive it, and its destruction files what it painted as one
 * shape.
 */
#include "engine/ui/drawing/Painter.h"

#include "engine/graphics/Atlas.h"
#include "engine/platform/Screen.h"
#include "engine/ui/drawing/DrawList.h"
#include "engine/ui/drawing/Polygon.h"

namespace engine {

Painter::Painter(DrawList& list, const Placement& placement, const Material* material)
    : _list(list), _placement(placement), _material(material) {}

Painter::~Painter() {
    _list.EndShape();
}

float Painter::PixelsPerUnit() const {
    return glm::length(_placement.toScreen.y) * Screen::PixelsPerUnit();
}

Vec2 Painter::PixelsPerUnitEachWay() const {
    return Vec2(glm::length(_placement.toScreen.x), glm::length(_placement.toScreen.y)) * Screen::PixelsPerUnit();
}

bool Painter::IsUpright() const {
    return _placement.toScreen.x.y == 0 && _placement.toScreen.y.x == 0;
}

Vec2 Painter::SnapToPixel(Vec2 point) const {
    const float pixels = Screen::PixelsPerUnit();
    // Rounding happens in pixels on the screen: at 2 pixels per unit, 10.3 becomes 20.6, then 21,
    // then 10.5, and is taken back to the object's space.
    return _placement.toScreen.Undo(glm::round(_placement.toScreen.Apply(point) * pixels) / pixels);
}

void Painter::Draw(const Rect& rect, const TextureRegion& region, Color color) {
    Draw(Polygon(rect, region.uv), region.texture.get(), color);
}

void Painter::Draw(Polygon polygon, Texture* texture, Color color) {
    // Add() takes a null texture as plain colour, so without this check a missing texture would
    // paint a solid block.
    if (texture) Add(polygon, texture, color);
}

bool Painter::IsWorthFilling(const Rect& rect) const {
    constexpr float kLargeArea = 200 * 200;
    return !_material && !rect.IsEmpty() && rect.Width() * rect.Height() >= kLargeArea;
}

void Painter::Fill(const Rect& rect, Color color) {
    if (!IsWorthFilling(rect)) return Draw(rect, Atlas::Shared().White(), color);
    Add(Polygon(rect, {}), nullptr, color);
}

void Painter::Add(Polygon polygon, Texture* texture, Color color) {
    if (color.a <= 0) return;
    // The clip is in screen space, so the corners must be moved there before the cut.
    for (Polygon::Corner& corner : polygon) corner.position = _placement.toScreen.Apply(corner.position);
    polygon.CutTo(_placement.clip);
    if (!polygon.IsEmpty()) _list.Add(polygon, texture, _material, color * _placement.tint);
}

}  // namespace engine
