/*
 * Turns polygons into vertices at once, but holds their indices back in one shape until EndShape()
 * or a change of texture or material files it. Filing appends the indices to a batch chosen by
 * overlap, so only indices are reordered and vertices stay where they were put. A shape still open
 * is missing from Batches().
 */
#include "engine/ui/drawing/DrawList.h"

#include <algorithm>

#include "engine/ui/drawing/Polygon.h"

namespace engine {

void DrawList::Clear() {
    _vertices.clear();
    _batches.clear();
    _shape.indices.clear();
}

void DrawList::Add(Polygon& polygon, Texture* texture, const Material* material, Color color) {
    if (texture != _shape.texture || material != _shape.material) EndShape();
    _shape.texture = texture;
    _shape.material = material;

    const Rect area = polygon.Bounds();
    // No indices means that this polygon starts a new shape, so the area left from the last one is
    // replaced, not widened.
    _shapeArea =
        _shape.indices.empty() ? area : Rect{glm::min(_shapeArea.min, area.min), glm::max(_shapeArea.max, area.max)};

    const auto first = static_cast<TriangleBuffer::Index>(_vertices.size());
    const Rgba rgba = Rgba::From(color);
    for (const Polygon::Corner& corner : polygon) _vertices.push_back({{corner.position, 0}, corner.uv, rgba});
    for (int i = 2; i < polygon.CornerCount(); ++i) {
        // The corners become a fan around the first: four corners from vertex 8 give 8, 9, 10 and
        // 8, 10, 11. This relies on the polygon being convex.
        _shape.indices.insert(_shape.indices.end(), {first, first + i - 1, first + i});
    }
}

void DrawList::EndShape() {
    if (_shape.indices.empty()) return;
    Batch& batch = BatchForShape();
    batch.indices.insert(batch.indices.end(), _shape.indices.begin(), _shape.indices.end());
    batch.areas.push_back(_shapeArea);
    _shape.indices.clear();
}

// The earliest place is taken, which leaves the most batches open to what will cover this shape in turn.
DrawList::Batch& DrawList::BatchForShape() {
    const auto isCovered = [this](const Batch& batch) {
        return std::any_of(batch.areas.rbegin(), batch.areas.rend(),
                           [this](const Rect& area) { return !area.Intersection(_shapeArea).IsEmpty(); });
    };
    const auto matches = [this](const Batch& batch) {
        return batch.texture == _shape.texture && batch.material == _shape.material;
    };

    // The search runs from the back, and base() points just past the batch it finds. With batches
    // A, B, C and a shape over B, this is C. B itself may still take the shape, as later indices
    // in a batch draw later. Failing a match in B or C, a new batch goes in before C.
    const auto afterCovered = std::find_if(_batches.rbegin(), _batches.rend(), isCovered).base();
    const auto earliest = afterCovered == _batches.begin() ? afterCovered : std::prev(afterCovered);
    const auto found = std::find_if(earliest, _batches.end(), matches);
    return found != _batches.end() ? *found : *_batches.insert(afterCovered, {_shape.texture, _shape.material});
}

}  // namespace engine
