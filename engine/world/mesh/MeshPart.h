#pragma once

#include <memory>
#include <string>

#include "engine/world/mesh/Surface.h"

namespace engine {

class Sprite;

/// A rigid piece of a mesh, ready to draw.
struct MeshPart {
    enum class Kind {
        Solid,    ///< One colour in two tones, with an ink outline.
        Decal,    ///< A picture printed on a solid and shaded with it.
        Picture,  ///< An unlit picture, seen from both sides.
    };

    Kind kind = Kind::Solid;
    /// The object that carries it; empty for the one that shows the mesh.
    std::string bone;
    Surface surface;
    /// A ball that holds the surface.
    Vec3 middle{0};
    float reach = 0;
    Color color;
    std::shared_ptr<Sprite> sprite;
    float outline = 0;
    float gloss = 0;
    bool shaded = true;
    int order = 0;
    bool opaque = false;
};

}  // namespace engine
