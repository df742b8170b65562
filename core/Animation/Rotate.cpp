#include "core/Animation/Rotate.h"

#include <glm/ext/quaternion_geometric.hpp>

namespace {

void Spin(engine::Object& object, engine::Vec3 degreesPerSecond) {
    // Normalised, or the rounding of many small turns would add up to a change of size.
    object.rotation = glm::normalize(object.rotation * engine::FromEuler(degreesPerSecond * engine::Time::Delta()));
}

}  // namespace

void rotateGO::Describe(engine::Type<rotateGO>& type) {
    type.Field("speed", &rotateGO::speed);
}

void rotateGO::OnFrame() {
    Spin(Owner(), {0, speed, 0});
}

namespace _Project::Animation {

void Rotate::Describe(engine::Type<Rotate>& type) {
    type.Field("_rotationVelocity", &Rotate::_rotationVelocity);
    type.Field("_axis", &Rotate::_axis);
}

void Rotate::OnFrame() {
    Spin(Owner(), _axis * _rotationVelocity);
}

}  // namespace _Project::Animation
