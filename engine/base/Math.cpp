#include "engine/base/Math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3{0, 1, 0}) * glm::angleAxis(angles.x, Vec3{1, 0, 0}) *
           glm::angleAxis(angles.z, Vec3{0, 0, 1});
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float x = std::asin(glm::clamp(-m[2].y, -1.0f, 1.0f));
    // Looking straight up or down, y and z turn about the same axis: give the whole turn to y.
    if (std::abs(m[2].y) > 0.99999f) return glm::degrees(Vec3{x, std::atan2(-m[0].z, m[0].x), 0});
    return glm::degrees(Vec3{x, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)});
}

Quat LookRotation(Vec3 forward) {
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    return FromEuler(glm::degrees(Vec3{pitch, std::atan2(forward.x, forward.z), 0}));
}

}  // namespace engine
