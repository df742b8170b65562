#pragma once

#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/TriangleBuffer.h"

namespace engine {

class Texture;
struct MeshPart;
struct Surface;
struct View;

/// Every toon-shaded surface that a camera sees, in three draw calls: solids, decals and ink.
///
/// The processor poses the parts and drops the triangles that face away. Where a kept triangle meets a dropped one, or
/// an open hem, it lays a ribbon of ink outwards. The ribbon fades in and out over a pixel, which smooths the edges for
/// a fraction of what multisampling costs in software.
class SolidBatch {
public:
    SolidBatch();

    void Clear();
    void Add(const MeshPart& part, const Mat4& toWorld, const View& view);

    void DrawSurfaces();
    /// Follows `DrawSurfaces`.
    void DrawInk();

private:
    using Index = TriangleBuffer::Index;

    struct Vertex {
        Vec4 clip;
        Vec4 normalAndGloss;
        /// On a decal, its texture coordinates. Otherwise pixels outwards from the edge, and the ink's width there.
        Vec2 detail;
        Rgba color;
    };
    struct DecalRun {
        Texture* texture;
        size_t first, count;
    };
    /// What the ribbons that meet at a point need to know.
    struct Joint {
        Vec2 outwards{0};
        float weight = 0;
        Index outerVertex = 0;
    };

    void AddVertices(const MeshPart& part, const Mat4& toView, const View& view);
    void AddFrontFaces(const Surface& surface, bool mirrored, Index base, std::vector<Index>& indices);
    void AddInk(const Surface& surface, bool mirrored, Index base, const View& view);
    Index OuterVertex(Joint& joint, Index inner, const View& view);

    std::vector<Vertex> _vertices;
    std::vector<Index> _solids, _decals, _ink, _all;
    std::vector<DecalRun> _decalRuns;
    TriangleBuffer _buffer;

    // Scratch for the part being added.
    std::vector<Vec3> _inView;
    std::vector<char> _facesCamera;
    std::vector<Joint> _joints;
    std::vector<std::pair<int, int>> _edges;
};

}  // namespace engine
