/*
 * Waits for the game and the player's records to become ready, then moves on to the menu.
 * ReadProgress goes through a chain of waits, and the first that fails hands its exception to
 * ShowUnreadable, which decides what the message shows. The menu then opens only if OpenMenu is
 * called from outside, for which it is registered as an operation.
 */
#include "game/Startup/StartupScreen.h"

#include "core/DataManagement/DataManager.h"
#include "core/Exceptions.h"
#include "core/Localize/TextLocalization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/store/Settings.h"
#include "engine/text/Label.h"
#include "game/SaveData/UserStatsData.h"
#include "game/Scenes/LoadingManager.h"
#include "game/Startup/GameInitializer.h"
#include "game/Startup/InitialSettingsController.h"
#include "match/Campaign/CampaignData.h"

void StartupScreen::Describe(engine::Type<StartupScreen>& type) {
    type.Field("_initialSettings", &StartupScreen::_initialSettings).Required();
    type.Field("_unreadableMessage", &StartupScreen::_unreadableMessage).Required();
    type.Field("_record", &StartupScreen::_record).Required();
    type.Field("_file", &StartupScreen::_file).Required();
    type.Field("_continueButton", &StartupScreen::_continueButton).Required();
    type.Operation("OpenMenu", &StartupScreen::OpenMenu);
    type.Operation("Quit", &StartupScreen::Quit);
}

engine::Task<> StartupScreen::ReadProgress() {
    // Both reads are requested before the first wait, but their results are awaited only after the
    // set-up below.
    const auto campaign = DataManager::Load<CampaignData>();
    const auto statistics = DataManager::EnsureData<UserStatsData>();
    bool isPlayable = false;
    try {
        co_await GameInitializer::GameInitialized();
        co_await _initialSettings->PlayerSetUp();
        // Its place between the waits matters: a failure above leaves it false and hides the
        // continue button, while one in the two reads below leaves it true.
        isPlayable = true;
        co_await campaign;
        co_await statistics;
    } catch (...) {
        ShowUnreadable(std::current_exception(), isPlayable);
        // The exception goes on after the message is shown, so the returned task fails as well and
        // OpenMenu below is not reached.
        throw;
    }
    OpenMenu();
}

void StartupScreen::ShowUnreadable(const std::exception_ptr& failure, bool isPlayable) {
    using Localize::TextLocalization;
    // Stays empty unless the failure is an UnreadableRecordException; an empty key hides both the
    // record and the file label.
    std::string key;
    try {
        std::rethrow_exception(failure);
    } catch (const UnreadableRecordException& unreadable) {
        key = unreadable.key;
    } catch (...) {
        // Something else stopped the start, and no record is to blame.
    }
    _record->Owner().SetActive(!key.empty());
    _file->Owner().SetActive(!key.empty());
    _record->SetText(TextLocalization::Format(TextLocalization::Localize("general_DamagedRecord.Key"), key));
    _file->SetText(engine::Settings::FileIn(engine::Device::DataFolder()));
    _continueButton->SetActive(isPlayable);
    _unreadableMessage->SetActive(true);
}

void StartupScreen::OpenMenu() {
    // It is gone when the game was closed while the progress was being read.
    if (const auto loading = LoadingManager::Instance) loading->LoadScene(loading->menuScene, false);
}

void StartupScreen::Quit() {
    engine::Application::Quit();
}
