/*
 * Gathers textured triangles from many pictures and draws them in painting order with few draw
 * calls. Each addition appends vertices, indices and one run that describes them. `Sort` orders
 * the runs, copies their indices in that order, merges neighbours that draw alike and fills the
 * buffer; `Draw` then picks the merged runs of one stage.
 */
#include "engine/world/drawing/PictureBatch.h"

#include <algorithm>

#include "engine/graphics/Gpu.h"
#include "engine/graphics/Sprite.h"
#include "engine/world/mesh/Surface.h"

namespace engine {

PictureBatch::PictureBatch() : _buffer(SpriteVertex::MakeBuffer()) {}

void PictureBatch::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

void PictureBatch::AddQuad(const Style& style, Vec3 middle, Vec3 right, Vec3 up, Color color) {
    // Must precede the new indices, because the run records the present end of `_indices` as its
    // start.
    const TextureRegion region = AddRun(style, 6);
    const auto base = static_cast<Index>(_vertices.size());
    const Rgba tint = Rgba::From(color);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Corner (0, 0) becomes middle - right - up, and (1, 1) becomes middle + right + up.
        _vertices.push_back({middle + right * (2 * corner.x - 1) + up * (2 * corner.y - 1), region.At(corner), tint});
    }
    _indices.insert(_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void PictureBatch::AddSurface(const Style& style, const Surface& surface, const Mat4& toWorld, Color color) {
    const TextureRegion region = AddRun(style, surface.triangles.size() * 3);
    const auto base = static_cast<Index>(_vertices.size());
    const Rgba tint = Rgba::From(color);
    for (size_t i = 0; i < surface.points.size(); ++i) {
        _vertices.push_back({toWorld * Vec4(surface.points[i], 1), region.At(surface.uvs[i]), tint});
    }
    for (const auto& [a, b, c] : surface.triangles) _indices.insert(_indices.end(), {base + a, base + b, base + c});
}

TextureRegion PictureBatch::AddRun(const Style& style, size_t indexCount) {
    TextureRegion region = style.sprite ? style.sprite->Region() : Atlas::Shared().White();
    // Clamping turns any order into a stage: -3 is Behind, 0 is UnderInk and 7 is OverInk.
    _runs.push_back({region.texture.get(), style.material, style.opaque, Stage(std::clamp(style.order, -1, 1)),
                     style.order, style.distance, _indices.size(), indexCount});
    return region;
}

// Order and distance are left out on purpose: merged runs keep their painting order through the
// order of their indices.
bool PictureBatch::Run::DrawsLike(const Run& other) const {
    return texture == other.texture && material == other.material && opaque == other.opaque && stage == other.stage;
}

void PictureBatch::Sort() {
    std::stable_sort(_runs.begin(), _runs.end(), [](const Run& a, const Run& b) {
        // Equal order and distance keep the order of addition, as the sort is stable.
        return a.order != b.order ? a.order < b.order : a.distance > b.distance;
    });
    _sortedIndices.clear();
    _sortedRuns.clear();
    for (const Run& run : _runs) {
        if (!_sortedRuns.empty() && _sortedRuns.back().DrawsLike(run)) {
            _sortedRuns.back().count += run.count;
        } else {
            // The copied run still points into `_indices`, so its start is moved to where its
            // indices land in `_sortedIndices`.
            _sortedRuns.emplace_back(run).first = _sortedIndices.size();
        }
        const Index* first = _indices.data() + run.first;
        _sortedIndices.insert(_sortedIndices.end(), first, first + run.count);
    }
    if (!_runs.empty()) _buffer.Fill(_vertices.data(), _vertices.size(), _sortedIndices);
}

void PictureBatch::Draw(Stage stage, const Mat4& toClipSpace) {
    // Pictures behind everything skip the depth test; the others can be hidden by solids.
    Gpu::SetDepth(stage == Stage::Behind ? Gpu::Depth::Ignore : Gpu::Depth::Test);
    for (const Run& run : _sortedRuns) {
        if (run.stage != stage) continue;
        Gpu::SetBlending(!run.opaque);
        SpriteShader::Use(run.material, toClipSpace);
        run.texture->Bind();
        _buffer.Draw(run.first, run.count);
    }
}

}  // namespace engine
