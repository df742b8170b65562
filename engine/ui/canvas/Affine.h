#pragma once

#include "engine/base/Math.h"

namespace engine {

/// A flat transform: where a space's axes and origin lie in another.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// What the matrix looks like from the front.
    static Affine Flatten(const Mat4& matrix) { return {matrix[0], matrix[1], matrix[3]}; }

    Vec2 Apply(Vec2 point) const { return origin + x * point.x + y * point.y; }
    /// Not a number when the space is squeezed flat, so that it contains no point.
    Vec2 Undo(Vec2 point) const {
        const Vec2 p = point - origin;
        return Vec2(p.x * y.y - p.y * y.x, p.y * x.x - p.x * x.y) / (x.x * y.y - x.y * y.x);
    }
    /// The upright box around the transformed rectangle.
    Rect Bounds(const Rect& rect) const {
        const Vec2 centre = Apply(rect.Center());
        const Vec2 reach = (glm::abs(x * rect.Width()) + glm::abs(y * rect.Height())) * 0.5f;
        return {centre - reach, centre + reach};
    }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
    }
};

}  // namespace engine
