#pragma once

#include <memory>

#include "core/Events/GameEvents.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace Kestrin {
class UIState;
}

class DecksConfigScriptable;
class PlayableCharacterList;

/// Runs the menu scene: the character on the court, the coins, the deck and the play button.
class MenuController final : public engine::Singleton<MenuController> {
public:
    enum class MenuMode { MainMenu, Campaign };

    /// How the menu opens the next time its scene is loaded.
    static inline MenuMode Mode = MenuMode::MainMenu;

    std::shared_ptr<PlayableCharacterList> playableCharactersList;
    engine::Ref<engine::Object> characterParent;
    std::shared_ptr<DecksConfigScriptable> decksConfig;

    static void Describe(engine::Type<MenuController>& type);

    void LoadGamePlay();
    /// Shows the selected deck, and lets the play button lead on only when it is complete.
    void CheckDeck();
    void SetupMenuActor(const std::shared_ptr<PlayableCharacter>& character);
    void CheckUnlockablesFTUE();
    /// Presses play for a player who comes back from a match, and lifts the loading screen.
    void DelayedInitialized();
    void UpdateCurrencyTexts(const GameEvents::Currency::CurrencyUpdateEventArgs& args);
    void SetCoinsText(int coins);
    void ShowIncompleteDeckPopup();
    // Not called by the game; kept on purpose.
    void ShowSettings();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    engine::Task<> LoadLastCharacter();
    engine::Routine ShowCoins();
    void OpenCampaign();

    std::shared_ptr<engine::AudioClip> _playBtnAudio;
    std::shared_ptr<PlayableCharacter> _defaultCharacter;
    std::shared_ptr<Kestrin::UIState> _menuState;
    std::shared_ptr<Kestrin::UIState> _campaignState;
    std::shared_ptr<Kestrin::UIState> _deckError;
    engine::Ref<engine::Button> _playBtn;
    engine::Ref<engine::Label> _menuCoinsTxt;
    engine::Ref<engine::Label> _characterSelectorCoinsTxt;
    std::shared_ptr<engine::Sprite> _completeDeck;
    std::shared_ptr<engine::Sprite> _incompleteDeck;
    engine::Color _incompleteColor;
    engine::Ref<engine::Image> _deckIcon;
    engine::Ref<engine::Label> _deckNumber;
};
