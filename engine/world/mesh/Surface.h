#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Triangles that share their corners. The outside of (a, b, c) is where `cross(b - a, c - a)` points.
struct Surface {
    using Triangle = std::array<int, 3>;
    using Ring = std::vector<Vec3>;
    static constexpr int kNoNeighbour = -1;

    std::vector<Vec3> points;
    std::vector<Triangle> triangles;
    /// One for each point, on surfaces that show a picture.
    std::vector<Vec2> uvs;
    /// Made by `Finish`: a smooth normal for each point, and for each triangle the ones across its edges.
    std::vector<Vec3> normals;
    std::vector<Triangle> neighbours;

    /// A skin over closed rings of equal length. A ring of one point closes an end; any other end stays open.
    /// Rings that climb +y and turn from +z towards +x face outwards. A `loop` joins the last ring to the first.
    static Surface OverRings(const std::vector<Ring>& rings, bool loop = false);
    /// A polygon of the xy plane, which may be concave, made `depth` thick. With no depth it faces -z only.
    static Surface Extruded(std::vector<Vec2> corners, float depth);

    /// The part of this finished surface on which a picture lands when thrown along -z. `toPicture` takes the surface
    /// to where the picture spans -0.5 to 0.5. Sides that face away get it only when it goes `through`.
    Surface Printed(const Mat4& toPicture, bool through) const;

    void Transform(const Mat4& matrix);
    void TurnInsideOut();
    void Finish();
};

}  // namespace engine
