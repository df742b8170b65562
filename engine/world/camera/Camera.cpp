/*
 * Keeps a list of enabled cameras and draws the world through them, one over another. `DrawAll`
 * sorts a copy of the list, drops what would be painted over and hands each remaining camera's
 * view and layers to `Drawable`. A viewpoint combines the object's position and rotation with the
 * camera's field of view, so setting one moves the object.
 */
#include "engine/world/camera/Camera.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/graphics/Gpu.h"
#include "engine/platform/Screen.h"
#include "engine/world/drawing/Drawable.h"

namespace engine {
namespace {

std::vector<Camera*>& Enabled() {
    return Immortal<std::vector<Camera*>>();
}

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("main", &Camera::main);
    type.Field("order", &Camera::order);
    type.Field("clear", &Camera::clear);
    type.Field("background", &Camera::background);
    type.Field("layers", &Camera::layers);
    type.Field("fieldOfView", &Camera::fieldOfView).Min(1).Max(120);
}

Camera* Camera::Main() {
    const auto found = std::find_if(Enabled().begin(), Enabled().end(), [](Camera* camera) { return camera->main; });
    return found == Enabled().end() ? nullptr : *found;
}

void Camera::DrawAll(Pixels size) {
    // A copy, because `Main` relies on the list staying in the order of enabling.
    std::vector<Camera*> cameras = Enabled();
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->order < b->order; });
    const auto coversAll = std::find_if(cameras.rbegin(), cameras.rend(),
                                        [](Camera* camera) { return camera->clear == Clear::SolidColor; });
    // The search runs backwards, and `base()` points one past the camera it found, hence the - 1.
    // With SolidColor, Depth, SolidColor, Depth in drawing order, the first two are dropped.
    if (coversAll != cameras.rend()) cameras.erase(cameras.begin(), coversAll.base() - 1);
    for (const Camera* camera : cameras) {
        if (camera->clear == Clear::SolidColor) Gpu::ClearColor(camera->background);
        // Cleared for each camera, so that depths left by an earlier one cannot hide what this one
        // draws.
        Gpu::ClearDepth();
        Drawable::DrawAll(View(camera->GetViewpoint(), size), camera->layers);
    }
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Viewpoint Camera::GetViewpoint() const {
    return {Owner().WorldPosition(), Owner().WorldRotation(), fieldOfView};
}

void Camera::SetViewpoint(const Viewpoint& viewpoint) {
    Owner().SetWorldPosition(viewpoint.position);
    Owner().SetWorldRotation(viewpoint.rotation);
    fieldOfView = viewpoint.fieldOfView;
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    return View(GetViewpoint(), Screen::Size()).ToViewport(point);
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace engine
