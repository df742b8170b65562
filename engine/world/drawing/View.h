#pragma once

#include "engine/base/Math.h"

namespace engine {

/// Where a camera stands and how much it sees.
struct Viewpoint {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    /// Degrees from bottom to top on a 16:9 screen.
    float fieldOfView = 35;
};

/// A viewpoint's projection onto a picture of a given size.
struct View {
    static constexpr float kNear = 0.3f;
    static constexpr float kFar = 300;

    /// A picture wider than 16:9 shows more at the sides, a narrower one more above and below, so that what was framed
    /// is always in it.
    View(const Viewpoint& viewpoint, Vec2 pixels);

    /// How many times higher than on a 16:9 screen the view is in a picture of this size.
    static float Heightening(Vec2 pixels);

    Vec2 pixels;
    Vec3 right, up;
    Mat4 toView;
    Mat4 projection;

    /// (0, 0) is the bottom-left corner and (1, 1) the top-right; z is the distance in front of the camera.
    Vec3 ToViewport(Vec3 worldPoint) const;
    float DistanceTo(Vec3 worldPoint) const { return (toView * Vec4(worldPoint, 1)).z; }
    /// False only when nothing within `reach` of the point is in the picture.
    bool MaySee(Vec3 worldPoint, float reach) const;
};

}  // namespace engine
