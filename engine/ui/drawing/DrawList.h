#pragma once

#include <vector>

#include "engine/graphics/SpriteShader.h"

namespace engine {

class Polygon;
class Texture;

/// A frame's UI triangles in screen units, gathered into as few batches as their overlaps allow: a shape is drawn
/// after everything it covers, and is otherwise free to join any batch with its texture and material.
class DrawList {
public:
    struct Batch {
        /// None for plain colour.
        Texture* texture;
        const Material* material;
        std::vector<TriangleBuffer::Index> indices;
        /// What each of its shapes covers.
        std::vector<Rect> areas;
    };

    void Clear();
    void Add(Polygon& polygon, Texture* texture, const Material* material, Color color);
    /// Files the polygons added since the last call as one shape.
    void EndShape();

    const std::vector<SpriteVertex>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    Batch& BatchForShape();

    std::vector<SpriteVertex> _vertices;
    std::vector<Batch> _batches;
    /// The shape under way.
    Batch _shape{};
    Rect _shapeArea;
};

}  // namespace engine
