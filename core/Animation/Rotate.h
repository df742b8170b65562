#pragma once

#include "engine/scene/Behaviour.h"

/// Spins its object about its own up axis.
class rotateGO final : public engine::Behaviour {
public:
    /// Degrees a second.
    float speed = 100;

    static void Describe(engine::Type<rotateGO>& type);

private:
    void OnFrame() override;
};

namespace _Project::Animation {

/// Spins its object about an axis of its own space.
class Rotate final : public engine::Behaviour {
public:
    static void Describe(engine::Type<Rotate>& type);

private:
    void OnFrame() override;

    /// Degrees a second.
    float _rotationVelocity = -90;
    engine::Vec3 _axis{0, 0, 1};
};

}  // namespace _Project::Animation
