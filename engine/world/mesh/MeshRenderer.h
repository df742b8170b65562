#pragma once

#include "engine/world/drawing/Drawable.h"

namespace engine {

class Mesh;

/// Shows a mesh. Its bones are the objects of those names below this one; a part shows while its bone is active.
class MeshRenderer final : public Drawable {
public:
    static void Describe(Type<MeshRenderer>& type);

private:
    void OnLoaded() override;
    void AddTo(SolidBatch& solids, PictureBatch& pictures, const View& view) const override;

    std::shared_ptr<Mesh> _mesh;
    /// One for each part.
    std::vector<Ref<Object>> _bones;
};

}  // namespace engine
