#pragma once

#include "engine/world/mesh/Shape.h"

namespace engine {

/// A model described by shapes, each carried rigidly by a bone.
class Mesh final : public Shape {
public:
    const std::vector<MeshPart>& Parts() const { return _parts; }

private:
    void OnLoaded() override { Build({.parts = _parts}); }

    std::vector<MeshPart> _parts;
};

}  // namespace engine
