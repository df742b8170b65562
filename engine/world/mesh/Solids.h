#pragma once

#include "engine/world/mesh/Shape.h"

namespace engine {

/// Points of `N` numbers each, written with commas between them.
template <int N>
struct Points {
    static Points Parse(std::string_view text);
    bool empty() const { return list.empty(); }

    std::vector<glm::vec<N, float>> list;
};

/// A toon-shaded, outlined shape.
class Solid : public Shape {
public:
    static void Describe(Type<Solid>& type);

    /// Solids loaded from now on are cut this many times finer. Still pictures can afford what a frame cannot.
    static inline int fineness = 1;

protected:
    int Segments() const { return _segments * fineness; }
    /// The point of a round or squarish cross-section of radius 1, at `segment` on the way from +z through +x.
    Vec3 Around(int segment) const;
    /// The surface swept by (radius, height) points around the y axis.
    std::vector<Surface::Ring> Turned(const std::vector<Vec2>& profile) const;
    /// Pushes a point of the unit circle towards the unit square.
    Vec2 Squared(Vec2 point) const;

private:
    virtual Surface MakeSurface() const = 0;
    void BuildContent(const Context& context) const final;

    int _segments = 14;
    float _squareness = 0;
    float _gloss = 0;
    bool _lined = false;
};

/// An ellipsoid, or with a hem only its top: a cap, a hood, a head of hair.
class Sphere final : public Solid {
public:
    static void Describe(Type<Sphere>& type);

private:
    Surface MakeSurface() const override;
    float HemAt(int segment) const;

    Vec3 _radius{0.5f};
    /// Degrees down from the top, at even steps from the front to the back. Both sides are alike.
    std::vector<float> _hem;
};

/// A profile of (radius, height) points, from the bottom up, turned around the y axis.
class Lathe final : public Solid {
public:
    static void Describe(Type<Lathe>& type);

private:
    Surface MakeSurface() const override;

    Points<2> _profile;
    int _smooth = 1;
};

/// A ring around the y axis.
class Torus final : public Solid {
public:
    static void Describe(Type<Torus>& type);

private:
    Surface MakeSurface() const override;

    float _radius = 0.5f;
    /// The radius of the cross-section, outwards and upwards.
    Vec2 _thickness{0.1f};
};

/// A limb, lock or cord through (x, y, z, radius) points, with round ends. Two points make a capsule.
class Tube final : public Solid {
public:
    static void Describe(Type<Tube>& type);

private:
    void OnLoaded() override;
    Surface MakeSurface() const override;

    Points<4> _path;
    int _smooth = 1;
};

/// A polygon of the xy plane with a thickness.
class Slab final : public Solid {
public:
    static void Describe(Type<Slab>& type);

private:
    Surface MakeSurface() const override;

    Points<2> _corners;
    float _depth = 0;
};

class Box final : public Solid {
public:
    static void Describe(Type<Box>& type);

private:
    Surface MakeSurface() const override;

    Vec3 _size{1};
};

}  // namespace engine
