/*
 * Draws the parts of a shared mesh, each with the world matrix of its bone. Loading resolves bone
 * names into `_bones`, which runs parallel to the mesh's parts; drawing relies on that shared
 * index. Pictures and solids go to separate batches.
 */
#include "engine/world/mesh/MeshRenderer.h"

#include <algorithm>
#include <map>

#include "engine/world/drawing/PictureBatch.h"
#include "engine/world/drawing/SolidBatch.h"
#include "engine/world/drawing/View.h"
#include "engine/world/mesh/Mesh.h"

namespace engine {
namespace {

float LargestScale(const Mat4& matrix) {
    return std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
}

}  // namespace

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("mesh", &MeshRenderer::_mesh).Required();
}

void MeshRenderer::OnLoaded() {
    std::map<std::string_view, Object*> objects{{"", &Owner()}};
    // `emplace` keeps the first entry, so of several objects with one name the first visited is
    // the bone, and the empty name stays with the owner.
    Owner().Visit(Include::Inactive, [&](Object& object) { objects.emplace(object.Name(), &object); });
    for (const MeshPart& part : _mesh->Parts()) {
        const auto bone = objects.find(part.bone);
        if (bone == objects.end()) throw std::invalid_argument("there is no bone \"" + part.bone + '"');
        _bones.emplace_back(bone->second);
    }
}

void MeshRenderer::AddTo(SolidBatch& solids, PictureBatch& pictures, const View& view) const {
    // One distance for all keeps the mesh's pictures in the order of its file.
    const float distance = view.DistanceTo(Owner().WorldPosition());
    const Object* placed = nullptr;
    Mat4 toWorld(1);
    for (size_t i = 0; i < _bones.size(); ++i) {
        const Object* bone = _bones[i].Get();
        if (!bone || !bone->IsActiveInHierarchy()) continue;
        // Neighbouring parts on the same bone reuse its matrix.
        if (std::exchange(placed, bone) != bone) toWorld = bone->WorldMatrix();

        const MeshPart& part = _mesh->Parts()[i];
        // The ball grows by the largest axis scale, so uneven scaling cannot hide a part that is
        // still in view.
        if (!view.MaySee(toWorld * Vec4(part.middle, 1), part.reach * LargestScale(toWorld))) continue;
        if (part.kind == MeshPart::Kind::Picture) {
            pictures.AddSurface({part.sprite.get(), nullptr, part.order, distance, part.opaque}, part.surface, toWorld,
                                part.color);
        } else {
            solids.Add(part, toWorld, view);
        }
    }
}

}  // namespace engine
