/*
 * Bends a limb of two bones by the law of cosines. `TargetBelow` finds the goal in the root's
 * space, and `Solve` brings it into the space above the upper bone, where that bone's own position
 * and rotation are given. It writes rotations and leaves positions alone, so the bones keep their
 * lengths.
 */
#include "engine/animation/LimbIk.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr Vec3 kDown{0, -1, 0};
constexpr float kTiny = 1e-4f;

// The object's own rotation counts and the root's does not, as in `MatrixBelow`.
Quat RotationBelow(const Object& root, const Object& object) {
    if (&object == &root || !object.Parent()) return kNoRotation;
    return RotationBelow(root, *object.Parent()) * object.rotation;
}

/// In a triangle, the angle between the sides `a` and `b`.
float AngleBetween(float a, float b, float opposite) {
    // Sides 3 and 4 with 5 opposite give a right angle. The clamp handles lengths that form no
    // triangle, where `acos` would return NaN.
    return std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0f, 1.0f));
}

}  // namespace

Mat4 MatrixBelow(const Object& root, const Object& object) {
    if (&object == &root || !object.Parent()) return Mat4(1);
    return MatrixBelow(root, *object.Parent()) * object.LocalMatrix();
}

void LimbIk::Describe(Type<LimbIk>& type) {
    type.Field("end", &LimbIk::_end).Required();
    type.Field("pointsForward", &LimbIk::_pointsForward);
    type.Field("swivel", &LimbIk::_swivel);
    type.Field("turnsEnd", &LimbIk::_turnsEnd);
    type.Field("planted", &LimbIk::_planted).Min(0).Max(1);
}

void LimbIk::OnLoaded() {
    // From the end, the three steps up are the lower bone, the upper bone and its parent. `Solve`
    // uses them without checking.
    if (!_end->Find("../../..")) throw std::invalid_argument("the end needs two bones and a body above it");
}

LimbIk::Place LimbIk::TargetBelow(const Object& root) const {
    const Place carried{MatrixBelow(root, Owner())[3], RotationBelow(root, Owner())};
    if (_planted <= 0) return carried;
    // The same numbers as in the parent's space, but read as if they were in the root's.
    const Place planted{Owner().position, Owner().rotation};
    if (_planted >= 1) return planted;
    return {glm::mix(carried.position, planted.position, _planted),
            glm::slerp(carried.rotation, planted.rotation, _planted)};
}

void LimbIk::Solve(const Object& root) const {
    if (!_end) return;
    Object& lower = *_end->Parent();
    Object& upper = *lower.Parent();
    const Place goal = TargetBelow(root);
    const Vec3 target = glm::inverse(MatrixBelow(root, *upper.Parent())) * Vec4(goal.position, 1);
    const Vec3 way = target - upper.position;
    const float distance = glm::length(way);
    // Written this way round so that a NaN also returns. A target at the limb's start gives no
    // direction to point in.
    if (!(distance > kTiny)) return;

    const float upperLength = glm::length(lower.position);
    const float lowerLength = glm::length(_end->position);
    const float atStart = AngleBetween(upperLength, distance, lowerLength);
    // 0 is a straight limb. With both bones and the distance at 0.4, the start bends by 60 degrees
    // and the joint by 120. Out of reach, both angles are 0 and the limb points straight at the
    // target.
    const float atJoint = glm::pi<float>() - AngleBetween(upperLength, lowerLength, distance);
    const Vec3 hinge{_pointsForward ? -1 : 1, 0, 0};
    // Read from right to left: bend away from the line, swivel about it while it still runs along
    // y, then turn it towards the target.
    upper.rotation =
        Quat(kDown, way / distance) * glm::angleAxis(glm::radians(_swivel), -kDown) * glm::angleAxis(atStart, hinge);
    lower.rotation = glm::angleAxis(-atJoint, hinge);
    // Has to come last, since it undoes the rotations just given to the bones above.
    if (_turnsEnd) _end->rotation = glm::inverse(RotationBelow(root, lower)) * goal.rotation;
}

}  // namespace engine
