#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// A component that sizes its object or places its children. Every enabled one runs before each frame is drawn, so
/// nothing has to tell it of a change.
class Layout : public Component {
public:
    /// Along which axes an object takes the size of its content.
    enum class Fit { None, Width, Height, Both };

    /// Runs the enabled layouts on and below `object` now.
    static void Rebuild(Object& object);
    static void RebuildAll();

protected:
    virtual void Arrange() = 0;
    void OnEnable() override;

    /// Gives the object's rectangle that size along the axes of `fit`, whatever its anchors.
    void Resize(Fit fit, Vec2 size);

private:
    void OnDisable() final;
    static void ArrangeAll(const std::vector<Layout*>& layouts);
};

}  // namespace engine
