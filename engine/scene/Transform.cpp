/*
 * Computes an object's rectangle and its place in the world from its own fields and its chain of
 * parents. Nothing is cached: each call walks up the chain, so a changed field counts at once.
 * `position` is only an offset from the anchor point, so matrices and conversions go through
 * `LocalPosition`, and the setters work back from it.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <initializer_list>

namespace engine {

Rect Transform::LocalRect() const {
    Vec2 extent = size;
    // Below a parent 200 wide, anchors 0 and 1 with a size of -20 give a width of 180, from -90 to
    // 90 for a pivot of 0.5. Equal anchors would add nothing, so the parent isn't asked.
    if (_parentTransform && anchorMin != anchorMax) {
        extent += _parentTransform->LocalRect().Size() * (anchorMax - anchorMin);
    }
    return {-pivot * extent, (1.0f - pivot) * extent};
}

Rect Transform::WorldRect() const {
    const Rect local = LocalRect();
    const Mat4 world = WorldMatrix();
    // Starts inside out, so that the first corner sets both ends. All four corners are needed,
    // since under rotation any of them may be the outermost.
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 corner : {local.min, Vec2(local.min.x, local.max.y), local.max, Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = world * Vec4(corner, 0, 1);
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

Vec2 Transform::AnchorPoint() const {
    if (!_parentTransform) return Vec2(0);
    const Rect parent = _parentTransform->LocalRect();
    // With a parent from -100 to 100, anchors 0 and 1 and a pivot of 0.25, this is -100 + 200 *
    // 0.25 = -50.
    return parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

Vec3 Transform::LocalPosition() const {
    return position + Vec3(AnchorPoint(), 0);
}

void Transform::SetLocalPosition(Vec3 point) {
    position = point - Vec3(AnchorPoint(), 0);
}

Vec3 Transform::WorldPosition() const {
    return _parentTransform ? _parentTransform->ToWorld(LocalPosition()) : position;
}

void Transform::SetWorldPosition(Vec3 point) {
    const Vec3 local = _parentTransform ? _parentTransform->ToLocal(point) : point;
    // Below a parent that is scaled to nothing, every place is the same.
    if (std::isfinite(local.x + local.y + local.z)) SetLocalPosition(local);
}

Quat Transform::WorldRotation() const {
    return _parentTransform ? _parentTransform->WorldRotation() * rotation : rotation;
}

void Transform::SetWorldRotation(Quat worldRotation) {
    // The world rotation is the parent's times this one, so the parent's inverse must stand on the
    // left.
    rotation = _parentTransform ? glm::inverse(_parentTransform->WorldRotation()) * worldRotation : worldRotation;
}

Vec3 Transform::WorldScale() const {
    return _parentTransform ? _parentTransform->WorldScale() * scale : scale;
}

Mat4 Transform::LocalMatrix() const {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    // The columns are the turned axes, each stretched by its scale, and then the position. A point
    // is thus scaled, turned and moved, in the same order as in `ToWorld`.
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0),
            Vec4(LocalPosition(), 1)};
}

Mat4 Transform::WorldMatrix() const {
    return _parentTransform ? _parentTransform->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::ToWorld(Vec3 localPoint) const {
    const Vec3 inParent = LocalPosition() + rotation * (scale * localPoint);
    return _parentTransform ? _parentTransform->ToWorld(inParent) : inParent;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    if (scale.x == 0 || scale.y == 0) return Vec3(NAN);
    // Undoes `ToWorld` from the outside in: first the parents, then the move, the turn and the
    // scale.
    const Vec3 inParent = _parentTransform ? _parentTransform->ToLocal(worldPoint) : worldPoint;
    // The UI is flat, and its tweens may scale z to 0.
    return (glm::inverse(rotation) * (inParent - LocalPosition())) / Vec3(scale.x, scale.y, scale.z == 0 ? 1 : scale.z);
}

}  // namespace engine
