#include "match/UI/Pause/PauseWhileShown.h"

#include "kestrin/UIState/UIStateController.h"

void PauseWhileShown::Describe(engine::Type<PauseWhileShown>& type) {
    type.Field("_releasedBy", &PauseWhileShown::_releasedBy);
}

void PauseWhileShown::OnEnable() {
    _hasFocus = true;
    engine::Time::SetScale(0);
}

void PauseWhileShown::OnDisable() {
    Release();
}

// Late, so that it has the last word over a regained focus or another screen that has just closed.
void PauseWhileShown::OnLateFrame() {
    if (Kestrin::UIStateController::Service->IsStateActive(_releasedBy)) return Release();
    engine::Time::SetScale(0);
}

// A game in the background stays still until its focus returns.
void PauseWhileShown::Release() {
    if (_hasFocus) engine::Time::SetScale(1);
}
