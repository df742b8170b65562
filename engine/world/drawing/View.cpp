/*
 * Turns a viewpoint and a picture size into the matrices that carry world points into view space
 * and on to the picture. The constructor works them out once, and the point queries only read
 * them. View space is left-handed, with +z ahead of the camera.
 */
#include "engine/world/drawing/View.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

View::View(const Viewpoint& viewpoint, Vec2 pixels)
    : pixels(pixels),
      right(viewpoint.rotation * Vec3(1, 0, 0)),
      up(viewpoint.rotation * Vec3(0, 1, 0)),
      toView(glm::translate(glm::mat4_cast(glm::conjugate(viewpoint.rotation)), -viewpoint.position)) {
    const float halfHeight = std::tan(glm::radians(viewpoint.fieldOfView) / 2) * Heightening(pixels);
    projection = glm::perspectiveLH_NO(2 * std::atan(halfHeight), pixels.x / pixels.y, kNear, kFar);
}

float View::Heightening(Vec2 pixels) {
    // 800 x 600 gives 1.33; 16:9 and anything wider give 1.
    constexpr float kFramedAspect = 16.0f / 9;
    return std::max(1.0f, kFramedAspect * pixels.y / pixels.x);
}

Vec3 View::ToViewport(Vec3 worldPoint) const {
    const Vec4 clip = projection * toView * Vec4(worldPoint, 1);
    const Vec2 place = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
    return {place * 0.5f + 0.5f, clip.w};
}

bool View::MaySee(Vec3 worldPoint, float reach) const {
    const Vec3 point = toView * Vec4(worldPoint, 1);
    const Vec2 zoom(projection[0][0], projection[1][1]);
    // How far the point lies outside the side planes: with a zoom of 1, x = 3 and z = 1 give (3 -
    // 1) / sqrt(2) = 1.41. Near and far are not tested.
    const Vec2 beyondSides = (glm::abs(Vec2(point)) * zoom - point.z) / glm::sqrt(zoom * zoom + 1.0f);
    return std::max(beyondSides.x, beyondSides.y) <= reach;
}

}  // namespace engine
