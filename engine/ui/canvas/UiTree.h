#pragma once

#include <vector>

#include "engine/ui/canvas/Placement.h"

namespace engine {

class Graphic;
class Object;

struct PlacedGraphic {
    Graphic* graphic;
    Placement placement;
};

/// Works out, from the objects as they are now, where graphics lie and in which order. Nothing is kept between calls,
/// so nothing can go stale.
class UiTree {
public:
    static Placement PlacementOf(const Object& object);
    /// The enabled graphics that may show, back to front. Those faded out or far outside their clip are left out.
    static std::vector<PlacedGraphic> GraphicsToDraw();
    /// The frontmost ray cast target at a point of the screen, or null.
    static Graphic* GraphicAt(Vec2 point);
    static bool IsDrawnBefore(const Object& back, const Object& front);
};

}  // namespace engine
