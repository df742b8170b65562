#pragma once

#include "core/Audio/AudioController.h"

namespace engine {
class Label;
class Toggle;
}  // namespace engine

/// The settings panel: language, music, effects and credits. A UI state shows and hides it.
class SettingsController final : public engine::Behaviour {
public:
    /// The settings key of the chosen language.
    static constexpr const char* LANGUAGE = "Language";
    /// True while a panel is enabled.
    static inline bool IsOpen = false;

    engine::Ref<engine::Label> txtLanguage;
    /// On means audible.
    engine::Ref<engine::Toggle> tglMusic;
    engine::Ref<engine::Toggle> tglSound;
    AudioController::Clip buttonTapAudio;

    static void Describe(engine::Type<SettingsController>& type);

    /// These only take note; they do not switch the panel.
    static void Show() { m_alreadyOpen = true; }
    static void Hide() { m_alreadyOpen = false; }
    void Close() { Hide(); }

    /// Selects and stores the next language or, for a negative `dir`, the one before.
    void SwitchLanguage(int dir);
    void SwitchMusic();
    void SwitchSound();
    void OnCreditsClicked();

private:
    void OnEnable() override;
    void OnDisable() override { IsOpen = false; }
    void OnFrame() override;
    void SetToggles();

    static inline bool m_alreadyOpen = false;
};
