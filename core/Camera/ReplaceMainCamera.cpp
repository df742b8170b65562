#include "core/Camera/ReplaceMainCamera.h"

#include "engine/scene/Scenes.h"
#include "engine/world/camera/Camera.h"

void ReplaceMainCamera::OnCreate() {
    // Camera::Main() would not do: a camera that is loaded with this object has not been enabled yet.
    for (const auto& camera : engine::Scenes::FindAll<engine::Camera>()) {
        if (!camera->main || !camera->IsEnabled() || &camera->Owner() == &Owner()) continue;
        _originalCamera = camera;
        return camera->SetEnabled(false);
    }
}

void ReplaceMainCamera::OnDestroy() {
    if (_originalCamera) _originalCamera->SetEnabled(true);
}
