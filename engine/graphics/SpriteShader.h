#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/TriangleBuffer.h"

namespace engine {

class Material;

struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    Rgba color;

    /// An empty buffer for vertices of this kind.
    static TriangleBuffer MakeBuffer();
};

/// Draws `SpriteVertex` triangles unlit: the texture of unit 0 times the vertex colour, in the look of a material.
class SpriteShader {
public:
    /// No material is the plain look. Every look expects blending, except a plain one over opaque pixels.
    static void Use(const Material* material, const Mat4& toClipSpace);
    /// The vertex colour alone. In software that costs a fifth of a textured pixel.
    static void UseUntextured(const Mat4& toClipSpace);
};

}  // namespace engine
