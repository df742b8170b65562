/*
 * Builds the mesh parts that carry pictures. A decal takes its surface from the solid around it,
 * while a picture makes its own from upright panels, and a wall replaces only that step to bend
 * them along an arc. Surfaces are brought into the bone's space before they become parts.
 */
#include "engine/world/mesh/Pictures.h"

#include <glm/ext/matrix_transform.hpp>
#include <stdexcept>

#include "engine/graphics/Sprite.h"

namespace engine {
namespace {

/// Adds an upright rectangle between two points of the ground plan, showing the picture from `u.x` to `u.y`.
void AddPanel(Surface& surface, Vec3 left, Vec3 right, float height, Vec2 u) {
    // Indices continue after what the surface already holds: a second panel starts at 4. Panels
    // share no points, so the picture can start anew at a seam.
    const int first = static_cast<int>(surface.points.size());
    const Vec3 up(0, height, 0);
    surface.points.insert(surface.points.end(), {left, left + up, right + up, right});
    surface.uvs.insert(surface.uvs.end(), {{u.x, 0}, {u.x, 1}, {u.y, 1}, {u.y, 0}});
    surface.triangles.insert(surface.triangles.end(), {{first, first + 1, first + 2}, {first, first + 2, first + 3}});
}

}  // namespace

void Decal::Describe(Type<Decal>& type) {
    type.Base<Shape>();
    type.Field("sprite", &Decal::_sprite).Required();
    type.Field("size", &Decal::_size).Min(0.001f);
    type.Field("through", &Decal::_through);
}

void Decal::BuildContent(const Context& context) const {
    if (!context.host) throw std::invalid_argument("a decal belongs inside a solid");
    // Maps the bone's space to the picture's, where the decal is 1 wide and 1 high: with a size of
    // 0.2, a point 0.1 off centre lands at 0.5. The lower limit on the size keeps the matrix
    // invertible.
    const Mat4 toPicture = glm::inverse(glm::scale(context.toBone, Vec3(_size, 1)));
    MeshPart part = context.MakePart(MeshPart::Kind::Decal, context.host->Printed(toPicture, _through));
    part.sprite = _sprite;
    // Otherwise the part would keep the colour inherited from the shapes around it.
    if (!HasOwnColor()) part.color = Color::White();
    context.parts.push_back(std::move(part));
}

void Picture::Describe(Type<Picture>& type) {
    type.Base<Shape>();
    type.Field("sprite", &Picture::_sprite);
    type.Field("size", &Picture::_size).Min(0);
    type.Field("order", &Picture::_order);
    type.Field("opaque", &Picture::_opaque);
}

Surface Picture::MakeSurface() const {
    Surface surface;
    AddPanel(surface, {-_size / 2.0f, 0}, {_size.x / 2, -_size.y / 2, 0}, _size.y, {0, 1});
    return surface;
}

void Picture::BuildContent(const Context& context) const {
    Surface surface = MakeSurface();
    // Must come before `MakePart`, which measures the part's bounding ball from the points as they
    // are.
    surface.Transform(context.toBone);
    MeshPart part = context.MakePart(MeshPart::Kind::Picture, std::move(surface));
    part.sprite = _sprite;
    part.order = _order;
    part.opaque = _opaque;
    context.parts.push_back(std::move(part));
    Shape::BuildContent(context);
}

void Wall::Describe(Type<Wall>& type) {
    type.Base<Picture>();
    type.Field("radius", &Wall::_radius).Min(0);
    type.Field("height", &Wall::_height).Min(0);
    type.Field("arc", &Wall::_arc).Min(1).Max(360);
    type.Field("tiles", &Wall::_tiles).Min(1).Max(256);
}

Surface Wall::MakeSurface() const {
    constexpr float kWidestPanel = 8;  // Degrees.
    const float tileArc = _arc / static_cast<float>(_tiles);
    // An arc of 90 in 4 tiles gives 22.5 degrees a tile, hence 3 panels of 7.5. Each tile has at
    // least one panel.
    const float panels = std::ceil(tileArc / kWidestPanel);
    const auto foot = [&](float tilesAlong) {
        // Half the arc is taken off to centre the wall on +z: an arc of 90 runs from -45 to 45.
        const float angle = glm::radians(tilesAlong * tileArc - _arc / 2);
        return Vec3(std::sin(angle), 0, std::cos(angle)) * _radius;
    };

    Surface surface;
    for (int tile = 0; tile < _tiles; ++tile) {
        for (int panel = 0; panel < static_cast<int>(panels); ++panel) {
            // Panel 1 of 3 in tile 2 shows the picture from 1/3 to 2/3 and stands from 2 1/3 to 2
            // 2/3 tiles along. Neighbours compute their common edge from the same number, so no
            // gap opens.
            const Vec2 u = Vec2(panel, panel + 1) / panels;
            const Vec2 along = u + static_cast<float>(tile);
            AddPanel(surface, foot(along.x), foot(along.y), _height, u);
        }
    }
    return surface;
}

}  // namespace engine
