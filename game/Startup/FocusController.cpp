/*
 * Ties the time scale to focus: losing it sets the scale to 0, and regaining it sets 1 and, if the
 * gameplay scene is active, turns on the options state.
 */
#include "game/Startup/FocusController.h"

#include "engine/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "kestrin/UIState/UIStateController.h"

void FocusController::Describe(engine::Type<FocusController>& type) {
    type.Field("_gameplayScene", &FocusController::_gameplayScene);
    type.Field("_optionsState", &FocusController::_optionsState).Required();
}

void FocusController::OnEnable() {
    Listen(engine::FrameLoop::FocusChanged, &FocusController::OnFocus);
}

void FocusController::OnFocus(bool hasFocus) {
    engine::Time::SetScale(hasFocus ? 1 : 0);
    if (hasFocus && engine::Scenes::ActiveName() == _gameplayScene) {
        Kestrin::UIStateController::Service->SetState(_optionsState, true);
    }
}
