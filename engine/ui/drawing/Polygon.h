#pragma once

#include <array>

#include "engine/base/Math.h"

namespace engine {

/// A textured convex shape: a rectangle, or what straight cuts leave of one.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    Polygon(const Rect& rect, const Rect& uv);

    /// Keeps the side of the line through `point` that `inwards` points to. There is room for eight cuts.
    void Cut(Vec2 point, Vec2 inwards);
    void CutTo(const Rect& rect);

    bool IsEmpty() const { return _count < 3; }
    int CornerCount() const { return _count; }
    Rect Bounds() const;
    Corner* begin() { return _corners.data(); }
    Corner* end() { return _corners.data() + _count; }

private:
    static constexpr int kMostCorners = 12;

    std::array<Corner, kMostCorners> _corners;
    int _count = 4;
};

}  // namespace engine
