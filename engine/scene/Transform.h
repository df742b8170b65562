#pragma once

#include "engine/base/Math.h"

namespace engine {

/// Where an object stands and, for the UI, the rectangle it covers.
///
/// The anchors are fractions of the parent's rectangle. `position` is measured from the anchors to the pivot, and
/// `size` is added to the span between them. Outside the UI every rectangle is empty, so anchors have no effect.
class Transform {
public:
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 size{0};

    Vec3 EulerAngles() const { return ToEuler(rotation); }
    void SetEulerAngles(Vec3 degrees) { rotation = FromEuler(degrees); }
    void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    Vec2 AnchoredPosition() const { return position; }
    void SetAnchoredPosition(Vec2 point) { position = {point, position.z}; }

    /// The rectangle in the object's own space, around its pivot.
    Rect LocalRect() const;
    /// The upright box around the rectangle in the world.
    Rect WorldRect() const;

    /// The pivot in the parent's space.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 point);
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 point);
    Quat WorldRotation() const;
    void SetWorldRotation(Quat worldRotation);
    Vec3 WorldScale() const;

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    /// Not a number when the object is scaled to nothing, so that it contains no point.
    Vec3 ToLocal(Vec3 worldPoint) const;

protected:
    const Transform* _parentTransform = nullptr;

private:
    Vec2 AnchorPoint() const;
};

}  // namespace engine
