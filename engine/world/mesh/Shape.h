#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/world/mesh/MeshPart.h"

namespace engine {

/// A node of a mesh's description. It is placed in the shape around it, and takes over that shape's bone, colour,
/// outline and paints unless it states its own.
class Shape : public Asset {
public:
    static void Describe(Type<Shape>& type);

protected:
    struct Paint {
        std::string name;
        Color color;

        static void Describe(Type<Paint>& type);
    };

    /// What a shape hands down to those inside it.
    struct Context {
        std::vector<MeshPart>& parts;
        Mat4 toBone{1};
        std::string bone;
        Color color;
        float outline = 0.017f;
        bool shaded = true;
        bool mirrored = false;
        std::vector<Paint> paints;
        /// The solid on which decals land.
        const Surface* host = nullptr;
        int depth = 0;

        /// A part in this context's style. The surface is in the bone's space.
        MeshPart MakePart(MeshPart::Kind kind, Surface surface) const;
    };

    /// Adds the parts of this shape and of those inside it.
    void Build(const Context& outer) const;
    static void BuildOther(const Shape& shape, const Context& outer) { shape.Build(outer); }
    virtual void BuildContent(const Context& context) const;
    bool HasOwnColor() const { return !_color.empty(); }

private:
    void BuildSide(Context context, bool flipped) const;

    Vec3 _position{0};
    Vec3 _rotation{0};
    Vec3 _scale{1};
    std::string _bone;
    std::string _color;
    float _outline = -1;
    bool _shaded = true;
    bool _mirror = false;
    std::vector<Paint> _paints;
    std::vector<std::shared_ptr<Shape>> _shapes;
};

/// Only holds other shapes.
class Group final : public Shape {};

/// Stands for the shapes of another file.
class Insert final : public Shape {
public:
    static void Describe(Type<Insert>& type);

private:
    void BuildContent(const Context& context) const override;

    std::shared_ptr<Shape> _file;
};

/// Its shapes several times over, each copy moved and turned on from the last.
class Repeat final : public Shape {
public:
    static void Describe(Type<Repeat>& type);

private:
    void BuildContent(const Context& context) const override;

    int _count = 1;
    Vec3 _move{0};
    Vec3 _turn{0};
};

}  // namespace engine
