/*
 * Keeps a convex shape as a ring of corners and trims it by half-planes, carrying texture
 * coordinates along. Each cut rewrites the ring in order, since the next cut and the fan of
 * triangles both rely on neighbours being adjacent.
 */
#include "engine/ui/drawing/Polygon.h"

#include <cmath>
#include <utility>

namespace engine {

Polygon::Polygon(const Rect& rect, const Rect& uv) {
    _corners[0] = {rect.min, uv.min};
    _corners[1] = {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}};
    _corners[2] = {rect.max, uv.max};
    _corners[3] = {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}};
}

void Polygon::Cut(Vec2 point, Vec2 inwards) {
    const auto before = _corners;
    const int count = std::exchange(_count, 0);
    const auto keep = [this](const Corner& corner) {
        if (_count < kMostCorners) _corners[_count++] = corner;
    };
    for (int i = 0; i < count; ++i) {
        const Corner& from = before[i];
        const Corner& to = before[(i + 1) % count];
        const float fromDepth = glm::dot(from.position - point, inwards);
        const float toDepth = glm::dot(to.position - point, inwards);
        if (fromDepth >= 0) keep(from);
        // Strictly opposite signs mean a real crossing, so a corner on the line is kept once, not
        // twice. Depths 3 and -1 cross at share 0.75.
        if (fromDepth * toDepth < 0) {
            const float share = fromDepth / (fromDepth - toDepth);
            keep({glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share)});
        }
    }
}

void Polygon::CutTo(const Rect& rect) {
    // Measured once, as cuts only shrink the shape. Sides that already fit cost no corner.
    const Rect bounds = Bounds();
    if (bounds.min.x < rect.min.x) Cut(rect.min, {1, 0});
    if (bounds.min.y < rect.min.y) Cut(rect.min, {0, 1});
    if (bounds.max.x > rect.max.x) Cut(rect.max, {-1, 0});
    if (bounds.max.y > rect.max.y) Cut(rect.max, {0, -1});
}

Rect Polygon::Bounds() const {
    // An empty polygon keeps these inverted bounds, which makes CutTo() leave it alone.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (int i = 0; i < _count; ++i) {
        bounds = {glm::min(bounds.min, _corners[i].position), glm::max(bounds.max, _corners[i].position)};
    }
    return bounds;
}

}  // namespace engine
