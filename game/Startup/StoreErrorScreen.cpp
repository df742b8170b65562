/*
 * Explains a store failure in a scene of its own, from which the player can only quit. Open is the
 * way in: it selects a language, loads the scene, finds the screen in it and fills the three
 * labels. KeysFor turns the cause of the error into the pair of texts to show.
 */
#include "game/Startup/StoreErrorScreen.h"

#include "core/Localize/TextLocalization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Settings.h"
#include "engine/text/Label.h"
#include "game/Startup/InitialSettingsController.h"

using engine::StoreError;
using Localize::TextLocalization;

namespace {

struct TextKeys {
    const char* message;
    const char* advice;
};

TextKeys KeysFor(StoreError::Cause cause) {
    switch (cause) {
        case StoreError::Cause::InUse: return {"general_AlreadyRunning.Key", "general_AlreadyRunningAdvice.Key"};
        case StoreError::Cause::Damaged: return {"general_Unreadable.Key", "general_DamagedFileAdvice.Key"};
        // Any cause other than the two above is presented as a failure to save.
        default: return {"general_SaveFailed.Key", "general_UnwritableAdvice.Key"};
    }
}

}  // namespace

void StoreErrorScreen::Describe(engine::Type<StoreErrorScreen>& type) {
    type.Field("_message", &StoreErrorScreen::_message).Required();
    type.Field("_advice", &StoreErrorScreen::_advice).Required();
    type.Field("_file", &StoreErrorScreen::_file).Required();
    type.Operation("Quit", &StoreErrorScreen::Quit);
}

void StoreErrorScreen::Open(const StoreError& error) {
    // Has to come before the Localize calls below, which look up texts in the selected language.
    TextLocalization::SelectLanguage(InitialSettingsController::GetDeviceLanguage());
    engine::Scenes::Load("StoreError");

    // The lookup works only once the scene is loaded, and that scene must hold a StoreErrorScreen,
    // because its labels are filled straight away.
    const engine::Ref<StoreErrorScreen> screen = engine::Scenes::FindFirst<StoreErrorScreen>();
    const TextKeys keys = KeysFor(error.cause);
    screen->_message->SetText(TextLocalization::Localize(keys.message));
    screen->_advice->SetText(TextLocalization::Localize(keys.advice));
    screen->_file->SetText(engine::Settings::FileIn(engine::Device::DataFolder()));
}

void StoreErrorScreen::Quit() {
    engine::Application::Quit();
}
