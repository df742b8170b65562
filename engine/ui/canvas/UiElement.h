#pragma once

#include "engine/scene/Object.h"

namespace engine {

class Graphic;
struct Placement;

/// A component with a say in how its object and those below it are drawn and hit.
class UiElement : public Component {
public:
    /// Changes what the object inherited. Also called while the component is disabled.
    virtual void Influence(Placement& /*placement*/) const {}
    virtual Graphic* AsGraphic() { return nullptr; }
};

}  // namespace engine
