#pragma once

#include "engine/world/mesh/Shape.h"

namespace engine {

/// A picture thrown along its -z onto the solid it stands in: an eye, a badge, a stripe.
class Decal final : public Shape {
public:
    static void Describe(Type<Decal>& type);

private:
    void BuildContent(const Context& context) const override;

    std::shared_ptr<Sprite> _sprite;
    Vec2 _size{1};
    bool _through = false;
};

/// Unlit scenery: a rectangle of the xy plane, to be seen along +z. Without a sprite it is plain colour.
class Picture : public Shape {
public:
    static void Describe(Type<Picture>& type);

private:
    virtual Surface MakeSurface() const;
    void BuildContent(const Context& context) const final;

    std::shared_ptr<Sprite> _sprite;
    Vec2 _size{1};
    int _order = -1;
    bool _opaque = false;
};

/// A picture bent around the y axis and repeated along an arc. It rises from y = 0, and its middle is at +z.
class Wall final : public Picture {
public:
    static void Describe(Type<Wall>& type);

private:
    Surface MakeSurface() const override;

    float _radius = 1;
    float _height = 1;
    float _arc = 360;
    int _tiles = 1;
};

}  // namespace engine
