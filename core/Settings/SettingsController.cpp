/*
 * Ties the settings panel to the audio controller and the list of languages. Enabling the panel
 * copies the mute states into the toggles and then listens to them, so that each later change
 * plays the tap sound and flips the matching mute state. Switching the language selects it, stores
 * its code and sets the toggles again.
 */
#include "core/Settings/SettingsController.h"

#include "core/Localize/TextLocalization.h"
#include "core/Settings/CreditsScreen.h"
#include "engine/platform/Input.h"
#include "engine/store/Settings.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Toggle.h"

using Localize::TextLocalization;

void SettingsController::Describe(engine::Type<SettingsController>& type) {
    type.Field("txtLanguage", &SettingsController::txtLanguage);
    type.Field("tglMusic", &SettingsController::tglMusic).Required();
    type.Field("tglSound", &SettingsController::tglSound).Required();
    type.Field("buttonTapAudio", &SettingsController::buttonTapAudio);
    type.Operation("SwitchLanguage", &SettingsController::SwitchLanguage);
    type.Operation("SwitchMusic", &SettingsController::SwitchMusic);
    type.Operation("SwitchSound", &SettingsController::SwitchSound);
    type.Operation("OnCreditsClicked", &SettingsController::OnCreditsClicked);
    type.Operation("Close", &SettingsController::Close);
}

void SettingsController::OnEnable() {
    // Before listening, or opening the panel would count as using the toggles.
    SetToggles();
    Listen(tglMusic->onValueChanged, &SettingsController::SwitchMusic);
    Listen(tglSound->onValueChanged, &SettingsController::SwitchSound);
    IsOpen = true;
}

void SettingsController::OnFrame() {
    if (engine::Input::KeyDown(engine::Key::Escape)) Hide();
}

void SettingsController::SetToggles() {
    tglMusic->SetIsOn(!AudioController::Instance().IsMusicMuted());
    tglSound->SetIsOn(!AudioController::Instance().IsSoundMuted());
}

void SettingsController::SwitchLanguage(int dir) {
    const int count = static_cast<int>(TextLocalization::AvailableLanguages.size());
    int index = TextLocalization::CurrentLanguageIndex;
    // A negative index may pass only when there is a direction to move in, since the steps below
    // then bring it into range: from -1, forward gives 0 and back gives the last one. With a `dir`
    // of 0 the current language is selected and stored again.
    if (count == 0 || (dir == 0 && index < 0)) return;
    if (dir > 0) index = (index + 1) % count;
    // With three languages, 2 goes forward to 0, and 0 goes back to 2.
    if (dir < 0) index = (index > 0 ? index : count) - 1;

    const std::string code = TextLocalization::AvailableLanguages.at(static_cast<std::size_t>(index));
    TextLocalization::SelectLanguage(code);
    engine::Settings::SetString(LANGUAGE, code);
    SetToggles();
}

void SettingsController::SwitchMusic() {
    AudioController& audio = AudioController::Instance();
    audio.Play(buttonTapAudio, AudioController::SoundType::SoundEffect2D);
    // This flips the state and does not read the toggle, so the two must agree before the change
    // arrives. SetToggles sees to that when the panel is enabled.
    audio.IsMusicMuted() ? audio.UnMuteMusic() : audio.MuteMusic();
}

void SettingsController::SwitchSound() {
    AudioController& audio = AudioController::Instance();
    // The tap is asked for before the flip, so it is still audible when the effects are being
    // switched off.
    audio.Play(buttonTapAudio, AudioController::SoundType::SoundEffect2D);
    audio.IsSoundMuted() ? audio.UnMuteSounds() : audio.MuteSounds();
}

void SettingsController::OnCreditsClicked() {
    CreditsScreen::Show();
}
