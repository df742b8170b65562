#pragma once

#include <vector>

#include "engine/graphics/SpriteShader.h"

namespace engine {

class Sprite;
class Texture;
struct Surface;
struct TextureRegion;

/// Every unlit picture that a camera sees: scenery, sprites and particles. They are painted over one another by order,
/// then from far to near, and neighbours that share a texture and a material are drawn together.
class PictureBatch {
public:
    /// Where a picture goes among the solids, by the sign of its order.
    enum class Stage { Behind = -1, UnderInk = 0, OverInk = 1 };

    struct Style {
        /// None is plain white.
        const Sprite* sprite = nullptr;
        const Material* material = nullptr;
        int order = 0;
        float distance = 0;
        /// Replaces what is behind it, whatever its alpha.
        bool opaque = false;
    };

    PictureBatch();

    void Clear();
    /// `right` and `up` reach from the middle to the edges.
    void AddQuad(const Style& style, Vec3 middle, Vec3 right, Vec3 up, Color color);
    void AddSurface(const Style& style, const Surface& surface, const Mat4& toWorld, Color color);

    /// Comes after the last addition and before the first `Draw`.
    void Sort();
    void Draw(Stage stage, const Mat4& toClipSpace);

private:
    using Index = TriangleBuffer::Index;

    struct Run {
        Texture* texture;
        const Material* material;
        bool opaque;
        Stage stage;
        int order;
        float distance;
        size_t first, count;

        bool DrawsLike(const Run& other) const;
    };

    TextureRegion AddRun(const Style& style, size_t indexCount);

    std::vector<SpriteVertex> _vertices;
    std::vector<Index> _indices, _sortedIndices;
    std::vector<Run> _runs, _sortedRuns;
    TriangleBuffer _buffer;
};

}  // namespace engine
