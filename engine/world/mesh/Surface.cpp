/*
 * Builds and reworks indexed triangle surfaces. `OverRings` and `Extruded` make the points and
 * triangles, `Transform` and `TurnInsideOut` change them, and `Finish` then derives normals and
 * neighbours from the result. `Finish` must come last, because the other steps do not update what
 * it derived. `Printed` needs a finished surface: it clips the triangles to a picture's square and
 * returns them as a new surface with its own points.
 */
#include "engine/world/mesh/Surface.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <numeric>
#include <stdexcept>

namespace engine {
namespace {

// Twice the signed area of the triangle, positive when it runs anticlockwise: (0, 0), (1, 0), (0,
// 1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts an anticlockwise polygon into triangles, one ear at a time.
std::vector<Surface::Triangle> Triangulate(const std::vector<Vec2>& corners) {
    std::vector<int> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    const auto earAt = [&](size_t i) -> Surface::Triangle {
        return {left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    // An ear may be cut when it does not bend inwards and no other remaining corner lies in it or
    // on its edge. Corners at the same place as one of its own do not block it. A turn of 0
    // passes, so corners on a straight line can be used up as flat triangles.
    const auto isFree = [&](const Surface::Triangle& ear) {
        const Vec2 a = corners[ear[0]], b = corners[ear[1]], c = corners[ear[2]];
        return Turn(a, b, c) >= 0 && std::none_of(left.begin(), left.end(), [&](int other) {
                   const Vec2 p = corners[other];
                   return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
               });
    };

    std::vector<Surface::Triangle> triangles;
    // Each round removes one corner, so n corners give n - 2 triangles. A clockwise polygon would
    // find no ear and throw, which is why `Extruded` settles the direction first.
    while (left.size() >= 3) {
        size_t i = 0;
        while (i < left.size() && !isFree(earAt(i))) ++i;
        if (i == left.size()) throw std::invalid_argument("the polygon crosses itself");
        triangles.push_back(earAt(i));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return triangles;
}

struct PrintCorner {
    Vec3 point, normal;
    Vec2 place;
};

/// Keeps the part of a convex polygon where `side * place[axis]` is at most 0.5.
void Trim(std::vector<PrintCorner>& polygon, int axis, float side) {
    std::vector<PrintCorner> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const PrintCorner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float overA = side * a.place[axis] - 0.5f, overB = side * b.place[axis] - 0.5f;
        if (overA <= 0) kept.push_back(a);
        // Both ends are on one side, or one is on the line itself, so there is no crossing to add.
        if (overA * overB >= 0) continue;
        // The distances to the line give the crossing: places 0.3 and 0.9 are -0.2 and 0.4 over,
        // so t = 1/3 and the new place is 0.5.
        const float t = overA / (overA - overB);
        kept.push_back({glm::mix(a.point, b.point, t), glm::mix(a.normal, b.normal, t), glm::mix(a.place, b.place, t)});
    }
    polygon = std::move(kept);
}

}  // namespace

Surface Surface::OverRings(const std::vector<Ring>& rings, bool loop) {
    Surface surface;
    std::vector<int> starts;
    for (const Ring& ring : rings) {
        starts.push_back(static_cast<int>(surface.points.size()));
        surface.points.insert(surface.points.end(), ring.begin(), ring.end());
    }
    // The index wraps, which joins the last point of a ring to its first and makes a ring of one
    // point answer with that point each time.
    const auto pointOf = [&](size_t ring, size_t i) { return starts[ring] + static_cast<int>(i % rings[ring].size()); };
    // Adding 1 on the left, not subtracting it from the size, keeps an empty list from wrapping
    // around.
    for (size_t below = 0; below + (loop ? 0 : 1) < rings.size(); ++below) {
        const size_t above = (below + 1) % rings.size();
        for (size_t i = 0; i < std::max(rings[below].size(), rings[above].size()); ++i) {
            const int a = pointOf(below, i), b = pointOf(below, i + 1), c = pointOf(above, i + 1),
                      d = pointOf(above, i);
            // Next to a ring of one point, one of the two triangles has no width and is left out.
            // Two full rings of 14 give 28 triangles, a ring and a point 14.
            if (a != b) surface.triangles.push_back({a, b, c});
            if (c != d) surface.triangles.push_back({a, c, d});
        }
    }
    return surface;
}

Surface Surface::Extruded(std::vector<Vec2> corners, float depth) {
    const int count = static_cast<int>(corners.size());
    float area = 0;
    // Sums to twice the signed area, so a negative total means clockwise corners.
    for (int i = 0; i < count; ++i) area += Turn(Vec2(0), corners[i], corners[(i + 1) % count]);
    if (area < 0) std::reverse(corners.begin(), corners.end());

    Surface surface;
    const std::vector<Triangle> face = Triangulate(corners);
    for (const Vec2 corner : corners) surface.points.emplace_back(corner, -depth / 2);
    // Swapping b and c turns this face towards -z.
    for (const auto& [a, b, c] : face) surface.triangles.push_back({a, c, b});
    if (depth <= 0) return surface;

    // The far face repeats the corners `count` places later, so corner i pairs with i + count. The
    // side walls reuse both sets, and `Finish` therefore smooths the normals around the rim.
    for (const Vec2 corner : corners) surface.points.emplace_back(corner, depth / 2);
    for (const auto& [a, b, c] : face) surface.triangles.push_back({a + count, b + count, c + count});
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        surface.triangles.push_back({i, next, next + count});
        surface.triangles.push_back({i, next + count, i + count});
    }
    return surface;
}

Surface Surface::Printed(const Mat4& toPicture, bool through) const {
    // Lifted off the surface by this much, a print wins the depth test.
    constexpr float kLift = 0.0015f;
    // The third row of the matrix, which is the direction in which the picture's z grows.
    const Vec3 towardsThrower(toPicture[0].z, toPicture[1].z, toPicture[2].z);

    Surface print;
    std::vector<PrintCorner> polygon;
    for (const auto& [a, b, c] : triangles) {
        if (!through && glm::dot(glm::cross(points[b] - points[a], points[c] - points[a]), towardsThrower) <= 0)
            continue;
        polygon.clear();
        for (const int i : {a, b, c}) polygon.push_back({points[i], normals[i], Vec2(toPicture * Vec4(points[i], 1))});
        // Edges 0 and 1 trim x at -0.5 and 0.5, edges 2 and 3 do the same for y. A triangle
        // outside the square ends up empty and adds nothing.
        for (int edge = 0; edge < 4; ++edge) Trim(polygon, edge / 2, edge % 2 ? 1 : -1);

        const int first = static_cast<int>(print.points.size());
        for (int i = 0; i < std::ssize(polygon); ++i) {
            print.points.push_back(polygon[i].point + polygon[i].normal * kLift);
            print.normals.push_back(polygon[i].normal);
            // Someone who looks along -z has +x on their left.
            print.uvs.emplace_back(0.5f - polygon[i].place.x, 0.5f + polygon[i].place.y);
            // Trimming keeps the polygon convex, so a fan from its first corner covers it; 5
            // corners make 3 triangles.
            if (i >= 2) print.triangles.push_back({first, first + i - 1, first + i});
        }
    }
    return print;
}

void Surface::Transform(const Mat4& matrix) {
    for (Vec3& point : points) point = matrix * Vec4(point, 1);
    // A mirroring matrix reverses the winding, and swapping it back keeps the outside outside.
    if (glm::determinant(matrix) < 0) TurnInsideOut();
}

void Surface::TurnInsideOut() {
    for (Triangle& triangle : triangles) std::swap(triangle[1], triangle[2]);
}

void Surface::Finish() {
    normals.assign(points.size(), Vec3(0));
    std::vector<std::vector<std::pair<int, int>>> edgesFrom(points.size());  // Each is (far end, triangle).
    for (int t = 0; t < std::ssize(triangles); ++t) {
        const Triangle& corners = triangles[t];
        for (int i = 0; i < 3; ++i) {
            const int here = corners[i], next = corners[(i + 1) % 3];
            const Vec3 u = points[next] - points[here], v = points[corners[(i + 2) % 3]] - points[here];
            // Large faces count for more, so a limb's round end does not bend the shading of its shaft.
            normals[here] += glm::cross(u, v);
            edgesFrom[here].emplace_back(next, t);
        }
    }
    // A point whose faces cancel out, or that has none, gets +y, as a zero vector cannot be
    // normalized.
    for (Vec3& normal : normals) normal = normal == Vec3(0) ? Vec3(0, 1, 0) : glm::normalize(normal);

    neighbours.assign(triangles.size(), {kNoNeighbour, kNoNeighbour, kNoNeighbour});
    for (size_t t = 0; t < triangles.size(); ++t) {
        for (int i = 0; i < 3; ++i) {
            // The triangle across an edge runs along it the other way, so the search starts at the
            // edge's far end. For (0, 1, 2) and (0, 2, 3), the edge 2-0 of the first finds 0-2 in
            // the second. An open edge keeps `kNoNeighbour`.
            for (const auto& [end, other] : edgesFrom[triangles[t][(i + 1) % 3]]) {
                if (end == triangles[t][i]) neighbours[t][i] = other;
            }
        }
    }
}

}  // namespace engine
