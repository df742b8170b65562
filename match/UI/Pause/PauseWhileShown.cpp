#include "match/UI/Pause/PauseWhileShown.h"

#include "engine/FrameLoop.h"
#include "kestrin/UIState/UIStateController.h"

void PauseWhileShown::Describe(engine::Type<PauseWhileShown>& type) {
    type.Field("_releasedBy", &PauseWhileShown::_releasedBy);
}

void PauseWhileShown::OnEnable() {
    _hasFocus = true;
    // It subscribes after the handler that restarts time with the focus, so not one frame slips through.
    Listen(engine::FrameLoop::FocusChanged, &PauseWhileShown::OnFocusChanged);
    Hold();
}

void PauseWhileShown::OnDisable() {
    Release();
}

void PauseWhileShown::OnFocusChanged(bool hasFocus) {
    _hasFocus = hasFocus;
    Hold();
}

void PauseWhileShown::Hold() {
    if (Kestrin::UIStateController::Service->IsStateActive(_releasedBy)) return Release();
    engine::Time::SetScale(0);
}

// A game in the background stays still until its focus returns.
void PauseWhileShown::Release() {
    if (_hasFocus) engine::Time::SetScale(1);
}
