#include "game/Startup/StartupScreen.h"

#include "core/DataManagement/DataManager.h"
#include "engine/platform/Application.h"
#include "game/SaveData/UserStatsData.h"
#include "game/Scenes/LoadingManager.h"
#include "game/Startup/GameInitializer.h"
#include "game/Startup/InitialSettingsController.h"
#include "match/Campaign/CampaignData.h"

void StartupScreen::Describe(engine::Type<StartupScreen>& type) {
    type.Field("_initialSettings", &StartupScreen::_initialSettings).Required();
    type.Field("_unreadableMessage", &StartupScreen::_unreadableMessage).Required();
    type.Field("_continueButton", &StartupScreen::_continueButton).Required();
    type.Operation("OpenMenu", &StartupScreen::OpenMenu);
    type.Operation("Quit", &StartupScreen::Quit);
}

engine::Task<> StartupScreen::ReadProgress() {
    const auto campaign = DataManager::Load<CampaignData>();
    const auto statistics = DataManager::EnsureData<UserStatsData>();
    bool isPlayable = false;
    try {
        co_await GameInitializer::GameInitialized();
        co_await _initialSettings->PlayerSetUp();
        isPlayable = true;
        co_await campaign;
        co_await statistics;
    } catch (...) {
        _continueButton->SetActive(isPlayable);
        _unreadableMessage->SetActive(true);
        throw;
    }
    OpenMenu();
}

void StartupScreen::OpenMenu() {
    // It is gone when the game was closed while the progress was being read.
    if (const auto loading = LoadingManager::Instance) loading->LoadScene(loading->menuScene, false);
}

void StartupScreen::Quit() {
    engine::Application::Quit();
}
