#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Bends an arm or a leg so that its end reaches this component's object. The `Animator` above both does that after
/// each pose. The limb is the end bone and the two above it, each hanging along its parent's -y.
class LimbIk final : public Component {
public:
    static void Describe(Type<LimbIk>& type);

    /// `root` is an object above both the limb and the target.
    void Solve(const Object& root) const;

private:
    struct Place {
        Vec3 position;
        Quat rotation;
    };
    /// Where the end is to be, in the space of `root`.
    Place TargetBelow(const Object& root) const;

    void OnLoaded() override;

    Ref<Object> _end;
    /// A knee points forward, an elbow back.
    bool _pointsForward = true;
    /// Degrees by which the joint is turned about the line from the limb's start to its end.
    float _swivel = 0;
    /// Whether the end bone also takes the target's rotation.
    bool _turnsEnd = false;
    /// From 0 to 1: how far the target's position and rotation are read in the space of the root rather than in that of
    /// its parent. At 1 a foot keyed on the floor stays there while the body turns and shifts above it.
    float _planted = 0;
};

/// From the object's space to that of `root`, which is above it or the object itself. Unlike a way through the world,
/// this also works while the root is scaled to nothing.
Mat4 MatrixBelow(const Object& root, const Object& object);

}  // namespace engine
