/*
 * Ranks cameras by UI state: `OnStart` subscribes `SetCamera` to the state-change event, and each
 * call then rewrites the priority of every listed camera.
 */
#include "core/Camera/CameraController.h"

#include "engine/world/camera/CameraDirector.h"
#include "engine/world/camera/VirtualCamera.h"
#include "kestrin/UIState/UIStateController.h"

void CameraController::CameraUIState::Describe(engine::Type<CameraUIState>& type) {
    type.Field("name", &CameraUIState::name);
    type.Field("virtualCamera", &CameraUIState::virtualCamera).Required();
    type.Field("state", &CameraUIState::state);
}

void CameraController::Describe(engine::Type<CameraController>& type) {
    type.Field("settings", &CameraController::settings);
    type.Field("camerasStates", &CameraController::camerasStates);
}

void CameraController::OnStart() {
    Listen(Kestrin::UIStateController::Service->ChangeUIStateEvent, &CameraController::SetCamera);
}

void CameraController::SetCamera(const std::shared_ptr<Kestrin::UIState>& state) {
    // A null state leaves all priorities as they were.
    if (!state) return;
    for (const CameraUIState& entry : camerasStates) {
        // States match by hash, not by instance. An entry without a state gets 0.
        entry.virtualCamera->priority = entry.state && entry.state->Hash() == state->Hash() ? 1 : 0;
    }
}
