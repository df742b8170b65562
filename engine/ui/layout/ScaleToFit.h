#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

/// Scales its object down, never up, until a design of fixed size fits the parent's rectangle.
class ScaleToFit final : public Layout {
public:
    /// Without one, the design is the object's own size. With one, the object is also sized to cover its parent, so
    /// that its children always have at least this much room and their anchors still reach the edges.
    Vec2 designSize{0};

    static void Describe(Type<ScaleToFit>& type);

private:
    void OnEnable() override;
    void Arrange() override;
};

}  // namespace engine
