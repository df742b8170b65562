/*
 * Turns a click on the button of its own object into a covered scene change.
 */
#include "game/Scenes/LoadSceneBtn.h"

#include "engine/ui/controls/Button.h"
#include "game/Scenes/LoadingManager.h"

void LoadSceneBtn::Describe(engine::Type<LoadSceneBtn>& type) {
    type.Field("scene", &LoadSceneBtn::scene);
}

void LoadSceneBtn::OnCreate() {
    _button = &Owner().Require<engine::Button>();
}

void LoadSceneBtn::OnEnable() {
    Listen(_button->onClick, &LoadSceneBtn::LoadScene);
}

void LoadSceneBtn::LoadScene() {
    // The flag is static, so a value left set earlier would keep the screen up after this load.
    LoadingManager::DontAllowHide = false;
    LoadingManager::Instance->LoadScene(scene, true);
}
