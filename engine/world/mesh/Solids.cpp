/*
 * Turns descriptions of solids into finished triangle surfaces in their bone's space.
 * `BuildContent` gets a surface from the concrete class through `MakeSurface`, transforms and
 * finishes it, adds it to the parts, and then builds the inner shapes with it as their host. The
 * round classes lay out rings from the bottom up, and `Surface::OverRings` skins them; `Slab` and
 * `Box` extrude a polygon instead. `fineness` is read while a surface is made, so it has to be set
 * before that.
 */
#include "engine/world/mesh/Solids.h"

#include <algorithm>
#include <glm/trigonometric.hpp>
#include <stdexcept>

#include "engine/base/Strings.h"

namespace engine {
namespace {

// Gives (sin, cos), so 0 degrees is (0, 1) and 90 degrees is (1, 0).
Vec2 SinCos(float degrees) {
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

/// Cuts each span into `steps`, along a spline through the points.
template <class V>
std::vector<V> Smoothed(const std::vector<V>& points, int steps) {
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<V> smooth;
    for (int i = 0; i < last; ++i) {
        // At either end the end point stands in for the missing neighbour. Every span starts
        // exactly on its point, so one step returns the points unchanged, and 3 points at 2 steps
        // give 2 * 2 + 1 = 5.
        const V a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
        for (int step = 0; step < steps; ++step) {
            const float t = Share(step, steps);
            smooth.push_back(b + 0.5f * t *
                                     (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    smooth.push_back(points.back());
    return smooth;
}

}  // namespace

template <int N>
Points<N> Points<N>::Parse(std::string_view text) {
    Points points;
    for (const std::string_view piece : Split(text, ',')) {
        const std::vector<float> numbers = ParseFloats(piece);
        // Checked before the copy, which would otherwise write past the N components of the new
        // point.
        if (numbers.size() != N) throw std::invalid_argument("each point is " + std::to_string(N) + " numbers");
        std::copy(numbers.begin(), numbers.end(), &points.list.emplace_back()[0]);
    }
    if (points.list.size() < 2) throw std::invalid_argument("one point is too few");
    return points;
}

void Solid::Describe(Type<Solid>& type) {
    type.Base<Shape>();
    type.Field("segments", &Solid::_segments).Min(3).Max(128);
    type.Field("squareness", &Solid::_squareness).Min(0).Max(1);
    type.Field("gloss", &Solid::_gloss).Min(0).Max(1);
    type.Field("lined", &Solid::_lined);
}

// Scales the point onto x^4 + y^4 = 1 when `_squareness` is 1, and part of the way below that. The
// diagonal (0.707, 0.707) moves out to (0.841, 0.841), while (1, 0) stays. The origin must not
// come in, as its negative power is infinite.
Vec2 Solid::Squared(Vec2 point) const {
    const Vec2 squares = point * point;
    return point * glm::mix(1.0f, std::pow(glm::dot(squares, squares), -0.25f), _squareness);
}

Vec3 Solid::Around(int segment) const {
    const Vec2 point = Squared(SinCos(360 * Share(segment, Segments())));
    return {point.x, 0, point.y};
}

std::vector<Surface::Ring> Solid::Turned(const std::vector<Vec2>& profile) const {
    std::vector<Surface::Ring> rings;
    for (const Vec2 point : profile) {
        Surface::Ring& ring = rings.emplace_back();
        // A radius of 0 yields a single point on the axis, which `OverRings` takes as a closed
        // end.
        for (int i = 0; i < (point.x > 0 ? Segments() : 1); ++i)
            ring.push_back(Around(i) * point.x + Vec3(0, point.y, 0));
    }
    return rings;
}

void Solid::BuildContent(const Context& context) const {
    // Takes the surface by value, so the caller's stays unfinished and can be turned for the
    // lining. It returns a copy of the part, because `context.parts` may move its elements as
    // inner shapes add theirs.
    const auto add = [&](Surface surface) {
        surface.Finish();
        MeshPart& part = context.parts.emplace_back(context.MakePart(MeshPart::Kind::Solid, std::move(surface)));
        part.outline = context.outline;
        part.gloss = _gloss;
        return part;
    };
    Surface surface = MakeSurface();
    surface.Transform(context.toBone);
    const MeshPart outside = add(surface);
    if (_lined) {
        surface.TurnInsideOut();
        add(surface);
    }

    Context inner = context;
    // Points into the local copy, so it holds only until this call returns.
    inner.host = &outside.surface;
    Shape::BuildContent(inner);
}

void Sphere::Describe(Type<Sphere>& type) {
    type.Base<Solid>();
    type.Field("radius", &Sphere::_radius).Min(0);
    type.Field("hem", &Sphere::_hem);
}

// Folds the segments at the front, so both sides read the same value. With 14 segments and 3 hem
// values, segments 3 and 11 both land at 6 / 14 * 2 = 0.86, between the first two values; segment
// 7 gets the last.
float Sphere::HemAt(int segment) const {
    if (_hem.empty()) return 180;
    const float place =
        Share(2 * std::min(segment, Segments() - segment), Segments()) * static_cast<float>(_hem.size() - 1);
    const auto before = static_cast<size_t>(place);
    return glm::mix(_hem[before], _hem[std::min(before + 1, _hem.size() - 1)], place - static_cast<float>(before));
}

Surface Sphere::MakeSurface() const {
    const float lowest = _hem.empty() ? 180 : std::clamp(*std::max_element(_hem.begin(), _hem.end()), 0.0f, 180.0f);
    constexpr int kMostRows = 11;
    const int poleToPole = std::min((Segments() + 1) / 2, kMostRows * fineness);
    // Rows are spent only on the part that is there: 14 segments give 7 from pole to pole, and a
    // hem reaching 90 degrees needs ceil(3.5) = 4.
    const int rows = std::max(2, static_cast<int>(std::ceil(static_cast<float>(poleToPole) * lowest / 180)));
    std::vector<Surface::Ring> rings;
    // Row 0 is the top, so counting down makes the rings climb as `OverRings` expects. With a hem
    // the lowest ring stays full and the end open.
    for (int row = rows; row >= 0; --row) {
        const bool isPole = row == 0 || (row == rows && _hem.empty());
        Surface::Ring& ring = rings.emplace_back();
        for (int i = 0; i < (isPole ? 1 : Segments()); ++i) {
            // Each column spreads the same rows over its own hem angle, which keeps the rings
            // equal in length.
            const Vec2 point = Squared(SinCos(HemAt(i) * Share(row, rows)));
            ring.push_back((Around(i) * point.x + Vec3(0, point.y, 0)) * _radius);
        }
    }
    return Surface::OverRings(rings);
}

void Lathe::Describe(Type<Lathe>& type) {
    type.Base<Solid>();
    type.Field("profile", &Lathe::_profile).Required();
    type.Field("smooth", &Lathe::_smooth).Min(1).Max(16);
}

Surface Lathe::MakeSurface() const {
    return Surface::OverRings(Turned(Smoothed(_profile.list, _smooth * fineness)));
}

void Torus::Describe(Type<Torus>& type) {
    type.Base<Solid>();
    type.Field("radius", &Torus::_radius).Min(0);
    type.Field("thickness", &Torus::_thickness).Min(0);
}

Surface Torus::MakeSurface() const {
    const int sides = 6 * fineness;
    std::vector<Vec2> profile;
    profile.reserve(sides);
    // The negative angle runs down the inner side and up the outer one, so the skin faces
    // outwards.
    for (int i = 0; i < sides; ++i) profile.push_back(Vec2(_radius, 0) + SinCos(-360 * Share(i, sides)) * _thickness);
    return Surface::OverRings(Turned(profile), true);
}

void Tube::Describe(Type<Tube>& type) {
    type.Base<Solid>();
    type.Field("path", &Tube::_path).Required();
    type.Field("smooth", &Tube::_smooth).Min(1).Max(16);
}

void Tube::OnLoaded() {
    // Taking `Vec3` drops the radius: points that differ in radius alone still give `MakeSurface`
    // no direction to normalize.
    const auto samePlace = [](Vec3 a, Vec3 b) { return a == b; };
    if (std::adjacent_find(_path.list.begin(), _path.list.end(), samePlace) != _path.list.end()) {
        throw std::invalid_argument("the path stands still");
    }
}

Surface Tube::MakeSurface() const {
    const std::vector<Vec4> path = Smoothed(_path.list, _smooth * fineness);
    const int last = static_cast<int>(path.size()) - 1;
    const int capRows = std::max(2, Segments() / 4);

    std::vector<Surface::Ring> rings;
    Vec3 front(0.013f, 0.007f, 1);  // Slightly askew, so that no sensible path starts exactly along it.
    for (int i = 0; i <= last; ++i) {
        const Vec3 along = glm::normalize(Vec3(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]));
        // Carries the last ring's front along, less its part along the path, so the rings do not
        // twist against each other.
        front = glm::normalize(front - along * glm::dot(front, along));
        const glm::mat3 frame(glm::cross(along, front), along, front);

        const float radius = std::max(path[i].w, 0.0f);
        // An end with a radius gets a half ball of extra rings; one without shrinks to a single
        // point. With 14 segments `capRows` is 3, so the start runs from row -3 to 0 in steps of
        // 30 degrees.
        const int from = i == 0 && radius > 0 ? -capRows : 0, to = i == last && radius > 0 ? capRows : 0;
        for (int row = from; row <= to; ++row) {
            const Vec2 latitude = SinCos(90 * Share(row, capRows)) * radius;
            // The tip's radius is set to exactly 0, since a rounded cosine might not give the
            // single point that closes the end.
            Surface::Ring ring = Turned({{std::abs(row) == capRows ? 0 : latitude.y, latitude.x}}).front();
            for (Vec3& point : ring) point = Vec3(path[i]) + frame * point;
            rings.push_back(std::move(ring));
        }
    }
    return Surface::OverRings(rings);
}

void Slab::Describe(Type<Slab>& type) {
    type.Base<Solid>();
    type.Field("corners", &Slab::_corners).Required();
    type.Field("depth", &Slab::_depth).Min(0);
}

Surface Slab::MakeSurface() const {
    return Surface::Extruded(_corners.list, _depth);
}

void Box::Describe(Type<Box>& type) {
    type.Base<Solid>();
    type.Field("size", &Box::_size).Min(0);
}

Surface Box::MakeSurface() const {
    // The corners run anticlockwise around the origin, so the box is centred on it.
    const Vec2 half = Vec2(_size) / 2.0f;
    return Surface::Extruded({-half, {half.x, -half.y}, half, {-half.x, half.y}}, _size.z);
}

}  // namespace engine
