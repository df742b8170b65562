/*
 * Runs the main menu: the character on display, the coin labels, the deck's state and what the
 * play button does. Events drive it, above all InitializedVariables, after which the deck is
 * checked and the menu either reopens the campaign or offers the unlockables tutorial. The static
 * Mode carries the choice between main menu and campaign over from the scene before, and returns
 * to MainMenu once it has been acted on.
 */
#include "game/Menu/MenuController.h"

#include "core/Async/AsyncUtils.h"
#include "core/Audio/PlayAudioButton.h"
#include "core/Currency/Currency.h"
#include "core/DataManagement/DataManager.h"
#include "core/Settings/SettingsController.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/drawing/Image.h"
#include "game/SaveData/UserProfileData.h"
#include "game/Scenes/LoadingManager.h"
#include "kestrin/UIState/UIStateController.h"
#include "match/Actor/Menu/MenuActor.h"
#include "match/Campaign/CampaignManager.h"
#include "match/Cards/DeckScriptable.h"
#include "match/Cards/DecksConfigScriptable.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacterList.h"

using Kestrin::UIStateController;

namespace {

constexpr engine::Vec3 kActorPosition{0, -0.5f, 0};
constexpr engine::Vec3 kActorRotation{0, -160, 0};
constexpr float kSecondsBeforeCampaignReopens = 1;

}  // namespace

void MenuController::Describe(engine::Type<MenuController>& type) {
    type.Field("_playBtnAudio", &MenuController::_playBtnAudio);
    type.Field("playableCharactersList", &MenuController::playableCharactersList).Required();
    type.Field("_defaultCharacter", &MenuController::_defaultCharacter).Required();
    type.Field("_menuState", &MenuController::_menuState).Required();
    type.Field("_campaignState", &MenuController::_campaignState);
    type.Field("characterParent", &MenuController::characterParent).Required();
    type.Field("_deckError", &MenuController::_deckError).Required();
    type.Field("_playBtn", &MenuController::_playBtn).Required();
    type.Field("decksConfig", &MenuController::decksConfig).Required();
    type.Field("_menuCoinsTxt", &MenuController::_menuCoinsTxt).Required();
    type.Field("_characterSelectorCoinsTxt", &MenuController::_characterSelectorCoinsTxt).Required();
    type.Field("_completeDeck", &MenuController::_completeDeck).Required();
    type.Field("_incompleteDeck", &MenuController::_incompleteDeck).Required();
    type.Field("_incompleteColor", &MenuController::_incompleteColor);
    type.Field("_deckIcon", &MenuController::_deckIcon).Required();
    type.Field("_deckNumber", &MenuController::_deckNumber).Required();
    type.Operation("LoadGamePlay", &MenuController::LoadGamePlay);
    // CallAfter finds the method by this name, so the two strings must stay the same.
    type.Operation("DelayedInitialized", &MenuController::DelayedInitialized);
    type.Operation("ShowIncompleteDeckPopup", &MenuController::ShowIncompleteDeckPopup);
    type.Operation("ShowSettings", &MenuController::ShowSettings);
}

void MenuController::OnCreate() {
    // Only the object that claims the instance loads the last character.
    if (ClaimInstance()) LoadLastCharacter();
}

void MenuController::OnEnable() {
    Listen(GameEvents::ChangedCharacter, &MenuController::SetupMenuActor);
    Listen(GameEvents::BackToMenu, &MenuController::CheckDeck);
    Listen(GameEvents::ChangedDeck, &MenuController::CheckDeck);
    // CheckDeck gives the play button its handler, which DelayedInitialized later needs when it
    // raises the click.
    Listen(GameEvents::InitializedVariables, &MenuController::CheckDeck);
    Listen(GameEvents::InitializedVariables, &MenuController::CheckUnlockablesFTUE);
    Listen(GameEvents::Currency::OnCurrencyUpdate, &MenuController::UpdateCurrencyTexts);
}

void MenuController::OnStart() {
    Run(ShowCoins());
    // In campaign mode the menu state waits for DelayedInitialized, behind the loading screen.
    if (Mode == MenuMode::MainMenu) UIStateController::Service->SetState(_menuState, true);
}

engine::Task<> MenuController::LoadLastCharacter() {
    std::shared_ptr<UserProfileData> profile;
    try {
        profile = co_await DataManager::EnsureData<UserProfileData>();
    } catch (const std::exception&) {
        // After a failed load no actor is set up here, and the default character stays as
        // configured.
        engine::Log::Error("MenuController - Load Last Character Failed");
        co_return;
    }
    // An ID that the list does not know leaves the configured default in place.
    if (auto last = playableCharactersList->Find(profile->selectedCharacterID)) _defaultCharacter = last;
    SetupMenuActor(_defaultCharacter);
}

void MenuController::SetupMenuActor(const std::shared_ptr<PlayableCharacter>& character) {
    // The old actor goes before the null check, so a null character leaves the place empty.
    for (engine::Object* child : characterParent->Children()) child->Destroy();
    if (!character) return;
    engine::Object& actor = engine::Instantiate(character->actorPrefab, characterParent.Get());
    actor.Add<MenuActor>();
    // Position and rotation are set in world space after parenting, so the parent's own placement
    // does not shift the actor.
    actor.SetWorldPosition(kActorPosition);
    actor.SetWorldRotation(engine::FromEuler(kActorRotation));
}

// Fetches the balance once at start; later changes arrive through UpdateCurrencyTexts. If the
// request did not finish, the labels keep their text.
engine::Routine MenuController::ShowCoins() {
    const auto coins = AsyncUtils::ToDataCoroutine(Currency::GetCurrency(CurrencyType::SC), *this);
    co_await coins.coroutine;
    if (coins.finished()) SetCoinsText(coins.result());
}

void MenuController::UpdateCurrencyTexts(const GameEvents::Currency::CurrencyUpdateEventArgs& args) {
    // Updates for other currencies are ignored, since both labels show SC.
    if (args.type == CurrencyType::SC) SetCoinsText(args.currentTotal);
}

void MenuController::SetCoinsText(int coins) {
    _menuCoinsTxt->SetText(std::to_string(coins));
    _characterSelectorCoinsTxt->SetText(std::to_string(coins));
}

void MenuController::CheckDeck() {
    const auto& deck = GlobalSelection::PlayerDeck;
    // No deck at all counts as incomplete. With a maxDeckCount of 10, a count of 9 is incomplete,
    // and 10 or more is complete.
    const bool isComplete = deck && Count(deck->cards) >= decksConfig->maxDeckCount;

    _deckNumber->SetText(std::to_string(GlobalSelection::PlayerDeckIndex + 1));
    _deckIcon->sprite = isComplete ? _completeDeck : _incompleteDeck;
    _deckIcon->color = isComplete ? engine::Color::White() : _incompleteColor;

    // CheckDeck runs on several events, so old handlers are cleared first; otherwise one press
    // could both open the campaign and show the error popup. The button's sound is then registered
    // again.
    _playBtn->onClick.RemoveAll();
    _playBtn->Owner().Require<PlayAudioButton>().RegisterListener();
    _playBtn->onClick.Add(this, isComplete ? &MenuController::OpenCampaign : &MenuController::ShowIncompleteDeckPopup);
}

void MenuController::OpenCampaign() {
    CampaignManager::Instance->ConfigGlobalBotSelection();
    CampaignManager::Instance->ShowCampaignScreen();
}

void MenuController::ShowIncompleteDeckPopup() {
    UIStateController::Service->SetState(_deckError, true);
}

// The two outcomes exclude each other: on the way back to the campaign no unlockables tutorial is
// raised, even when the profile holds a reward.
void MenuController::CheckUnlockablesFTUE() {
    DataManager::EnsureData<UserProfileData>().Then(this, [this](const std::shared_ptr<UserProfileData>& profile) {
        if (Mode == MenuMode::Campaign) {
            CallAfter("DelayedInitialized", kSecondsBeforeCampaignReopens);
        } else if (profile->lastRewardValue > 0) {
            GameEvents::ShowUnlockablesFTUE.Raise();
        }
    });
}

// The steps run in order: open the menu, press play, release the loading screen, reset the mode.
// Outside campaign mode only the last three lines apply.
void MenuController::DelayedInitialized() {
    if (Mode == MenuMode::Campaign) {
        // An incomplete deck only opens a popup, which has to close onto something.
        UIStateController::Service->SetState(_menuState, true);
        // Raising the click reuses the deck check: a complete deck opens the campaign and an
        // incomplete one shows the popup.
        _playBtn->onClick.Raise();
    }
    // LoadSceneParamBtn set this flag, so it is cleared before the loading screen is asked to
    // hide.
    LoadingManager::DontAllowHide = false;
    LoadingManager::Instance->HideLoadingScreen();
    // Mode is static and would otherwise send the next menu to the campaign too.
    Mode = MenuMode::MainMenu;
}

void MenuController::LoadGamePlay() {
    AudioController::Instance().Play(_playBtnAudio, AudioController::SoundType::SoundEffect2D);
    LoadingManager::Instance->LoadGameplay();
}

void MenuController::ShowSettings() {
    SettingsController::Show();
}
