/*
 * Leaves a note in static fields for the next menu, then loads the scene.
 */
#include "game/Menu/LoadSceneParamBtn.h"

#include "game/Menu/MenuController.h"
#include "game/Scenes/LoadingManager.h"

using MenuMode = MenuController::MenuMode;

void LoadSceneParamBtn::Describe(engine::Type<LoadSceneParamBtn>& type) {
    type.Base<LoadSceneBtn>();
    type.Field("menuMode", &LoadSceneParamBtn::menuMode);
}

void LoadSceneParamBtn::LoadScene() {
    const bool toCampaign = menuMode == static_cast<int>(MenuMode::Campaign);
    MenuController::Mode = toCampaign ? MenuMode::Campaign : MenuMode::MainMenu;
    // Keeps the loading screen up until MenuController has reopened the campaign, and clears the
    // flag in DelayedInitialized.
    if (toCampaign) LoadingManager::DontAllowHide = true;
    LoadingManager::Instance->LoadScene(scene, true);
}
