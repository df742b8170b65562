/*
 * Builds a toggle for each playable character, lets the player look at them and sells the locked
 * ones. Enabling starts a routine that waits for the profile and then adds the buttons; a toggle
 * that goes on leads through ShowCharacter to the selection and the buy button. A purchase ends in
 * OnBought, which rewires the toggle and stores the choice. The profile decides what is owned,
 * while _offered and _canBuy carry the state of the buy button into the purchase.
 */
#include "game/UI/Characters/CharacterSelectionController.h"

#include <algorithm>

#include "core/Audio/AudioController.h"
#include "core/Currency/Currency.h"
#include "core/DataManagement/DataManager.h"
#include "core/Events/GameEvents.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/drawing/Image.h"
#include "game/Menu/PlayerSelection.h"
#include "game/SaveData/PlayerRecords.h"
#include "game/SaveData/Transaction.h"
#include "game/SaveData/UserDeckBuildData.h"
#include "game/SaveData/UserProfileData.h"
#include "game/UI/Characters/CharacterButton.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacterList.h"

using engine::Task;

namespace {

void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip) {
    AudioController::Instance().Play(clip, AudioController::SoundType::SoundEffect2D);
}

// The callback changes both records in one go, so the character, its deck slots and its own card
// are unlocked together. It holds a copy of the shared pointer, which keeps the character alive as
// long as the callback exists.
Task<bool> Buy(const std::shared_ptr<PlayableCharacter>& character) {
    const auto [price, currency] = character->characterPrice;
    return Transaction::Buy(currency, price, [character](UserProfileData& profile, UserDeckBuildData& decks) {
        profile.UnlockCharacter(character->ID(), false);
        decks.CreateDeckSlots(*character);
        decks.Unlock(character->actorCard);
    });
}

}  // namespace

void CharacterSelectionController::Describe(engine::Type<CharacterSelectionController>& type) {
    using Self = CharacterSelectionController;
    type.Field("_characterSelectionAudio", &Self::_characterSelectionAudio);
    type.Field("_unlockCharacterAudio", &Self::_unlockCharacterAudio);
    type.Field("_lockedCharacterAudio", &Self::_lockedCharacterAudio);
    type.Field("_unlockingCelebrationCharacterAudio", &Self::_unlockingCelebrationCharacterAudio);
    type.Field("_characterBtnListParent", &Self::_characterBtnListParent).Required();
    type.Field("_characterBtnPrefab", &Self::_characterBtnPrefab).Required();
    type.Field("_playableCharacters", &Self::_playableCharacters).Required();
    type.Field("_toggleGroup", &Self::_toggleGroup).Required();
    type.Field("_backButton", &Self::_backButton).Required();
    type.Field("_collectionButton", &Self::_collectionButton).Required();
    type.Field("_buyCharacterBtn", &Self::_buyCharacterBtn).Required();
    type.Field("_buyCharacterPriceTxt", &Self::_buyCharacterPriceTxt).Required();
    type.Field("_buyCharacterCurrencyImg", &Self::_buyCharacterCurrencyImg).Required();
    type.Field("_coinImg", &Self::_coinImg);
    type.Field("_gemImg", &Self::_gemImg);
}

void CharacterSelectionController::OnEnable() {
    Listen(_backButton->onClick, &CharacterSelectionController::SaveChoice);
    Listen(_collectionButton->onClick, &CharacterSelectionController::SaveChoice);
    // _offered is read at the moment of the click, so the character bought is the one whose price
    // is showing. UnlockCharacter takes it by value and keeps that character even if another is
    // offered while it waits.
    Listen(_buyCharacterBtn->onClick, [this] { UnlockCharacter(_offered); });
    Listen(GameEvents::Currency::OnCurrencyUpdate, &CharacterSelectionController::UpdateCanBuy);
    _building = Run(InstantiateButtons());
}

// The routine is stopped first, or it could add buttons after the list has been emptied. The
// exchange leaves the member empty before the toggles are destroyed, and their listeners go before
// their objects do.
void CharacterSelectionController::OnDisable() {
    _building.Stop();
    for (const auto& toggle : std::exchange(_charactersToggles, {})) {
        if (!toggle) continue;
        toggle->onValueChanged.RemoveAll();
        toggle->Owner().Destroy();
    }
}

engine::Routine CharacterSelectionController::InstantiateButtons() {
    // The profile has to be there before the first button: without it IsUnlocked calls every
    // character locked.
    _profile = co_await DataManager::EnsureData<UserProfileData>();
    for (const Character& character : _playableCharacters->Characters()) AddButton(character);
    SetAllTogglesOffStateExceptCurrent();
    GameEvents::ShowUnlockablesFTUE.Raise();
}

void CharacterSelectionController::AddButton(const Character& character) {
    const bool isUnlocked = IsUnlocked(*character);
    auto& button = engine::Instantiate<CharacterButton>(_characterBtnPrefab, _characterBtnListParent.Get());
    button.Owner().SetName(character->actorKey + "-button");
    button.SetCharacter(character);
    button.SetToggleGroup(_toggleGroup.Get());
    button.SetImage(character->characterSelectionIcon);
    button.SetStatus(isUnlocked);

    engine::Toggle& toggle = button.CharacterToggle();
    // The listener keeps the value of isUnlocked from the time the button was made. A later
    // purchase does not change that copy, which is why OnBought replaces the listener.
    toggle.onValueChanged.Add(this, [this, character, isUnlocked](bool isOn) {
        if (!isOn) return;
        CharacterSelectionAudio(isUnlocked);
        ShowCharacter(character, isUnlocked);
    });
    // The list is built anew after each button, so that it takes in the one just added.
    _charactersToggles = ToggleList(_toggleGroup->Owner());

    const Character& current = GlobalSelection::PlayerCharacter();
    // With no current character the result is false for each button, and none is switched on here.
    const bool isCurrent = current && current->ID() == character->ID();
    if (isCurrent) toggle.Select();
    toggle.SetIsOn(isCurrent);
}

void CharacterSelectionController::ShowCharacter(const Character& character, bool isUnlocked) {
    SelectCharacter(character, isUnlocked);
    ChangeBuyBtn(character, isUnlocked);
    SetAllTogglesOffStateExceptCurrent();
}

bool CharacterSelectionController::IsUnlocked(const PlayableCharacter& character) const {
    return _profile && std::ranges::count(_profile->unlockedCharacters, character.ID()) > 0;
}

void CharacterSelectionController::CharacterSelectionAudio(bool isUnlocked) const {
    PlayEffect(isUnlocked ? _characterSelectionAudio : _unlockCharacterAudio);
}

void CharacterSelectionController::SelectCharacter(const Character& character, bool isUnlocked) {
    // Raised for a locked character as well, so that displays such as UIOwnCard can show it. The
    // global selection below changes only for an unlocked one.
    GameEvents::ChangedCharacter.Raise(character);
    if (!isUnlocked) return;
    GlobalSelection::SetPlayerCharacter(character);
    // The task is not awaited: the deck is handed over once the records are loaded, possibly after
    // this method has returned.
    ChangeCharacterDeck(character->ID());
}

// The ID is taken by value because the coroutine still needs it after its first wait, when the
// caller's string may be gone.
Task<> CharacterSelectionController::ChangeCharacterDeck(std::string characterId) {
    const PlayerRecords records = co_await PlayerRecords::Load();
    const Character character = _playableCharacters->Find(characterId);
    if (!character) {
        engine::Log::Warning("[CharacterSelectionController/ChangeCharacterDeck] No character \"{}\"", characterId);
        co_return;
    }

    // A reference into the profile: assigning to slot below changes selectedDeckIndex in memory.
    int& slot = records.profile->selectedDeckIndex;
    const bool hasSlot = records.decks->DeckAt(characterId, slot) != nullptr;
    const PlayerSelection selection = PlayerSelection::Of(character, slot, *records.decks);
    if (!hasSlot) {
        // The profile is stored with this character next, and must then name a slot that is stored too.
        slot = selection.slot;
        DataManager::Save(records.decks);
    }
    // The deck is handed over before the event, so listeners that read the selection find the new
    // one.
    selection.HandOverDeck();
    GameEvents::ChangedDeck.Raise();
}

Task<> CharacterSelectionController::SaveChoice() {
    const auto profile = co_await DataManager::EnsureData<UserProfileData>();
    // Read after the wait, so what gets stored is the character selected by then. If there is
    // none, the profile stays untouched.
    const Character character = GlobalSelection::PlayerCharacter();
    if (!character) co_return;
    profile->selectedCharacterID = character->ID();
    GameEvents::ChangedCharacter.Raise(character);
    DataManager::Save(profile);
}

void CharacterSelectionController::ChangeBuyBtn(const Character& character, bool isUnlocked) {
    const auto [price, currency] = character->characterPrice;
    // Has to be set before UpdateCanBuy, which checks the wallet against the price of _offered.
    _offered = character;
    _buyCharacterBtn->Owner().SetActive(!isUnlocked);
    _buyCharacterCurrencyImg->sprite = currency == CurrencyType::HC ? _gemImg : _coinImg;
    _buyCharacterPriceTxt->SetText(std::to_string(price));
    UpdateCanBuy();
}

// Runs for each newly shown character and each currency update, so the button follows the wallet
// while the screen is open. With nothing offered it is disabled.
void CharacterSelectionController::UpdateCanBuy() {
    _canBuy =
        _offered && Currency::HasEnoughCurrency(_offered->characterPrice.currency, _offered->characterPrice.price);
    _buyCharacterBtn->interactable = _canBuy;
}

Task<> CharacterSelectionController::UnlockCharacter(Character character) {
    // _canBuy comes first because it is true only when a character is offered, which makes the
    // dereference after it valid. IsUnlocked reads the profile as it is now, and IsBuying turns
    // away a second tap while a purchase is running.
    if (!_canBuy || IsUnlocked(*character) || Transaction::IsBuying()) co_return;

    // The deck builder must not open for one character and then find the player changed to another.
    AllowLeaving(false);
    bool isBought = false;
    // A failure is caught here so that the two exits are enabled again in any case. It then counts
    // as not bought.
    try {
        isBought = co_await Buy(character);
    } catch (const std::exception& error) {
        engine::Log::Error("[CharacterSelectionController/UnlockCharacter] {}", error.what());
    }
    AllowLeaving(true);
    if (isBought) OnBought(character);
}

void CharacterSelectionController::AllowLeaving(bool isAllowed) {
    _backButton->interactable = isAllowed;
    _collectionButton->interactable = isAllowed;
}

void CharacterSelectionController::OnBought(const Character& character) {
    PlayEffect(_unlockingCelebrationCharacterAudio);
    for (const auto& toggle : _charactersToggles) {
        if (toggle->Owner().Require<CharacterButton>().Character() != character) continue;
        // The old listener still treats the character as locked. It has to go before the toggle is
        // switched on, or it could play the wrong sound and offer the character again.
        toggle->onValueChanged.RemoveAll();
        // The player may have tapped another character while the purchase was being saved.
        toggle->SetIsOn(true);
        toggle->onValueChanged.Add(this, [this, character](bool isOn) {
            if (isOn) ShowCharacter(character, true);
        });
    }
    // This makes the matching CharacterButton take its lock off.
    GameEvents::BuyCharacter.Raise(character->ID());
    // Called directly because the toggle was switched on while it had no listener.
    ShowCharacter(character, true);
    SaveChoice();
}

engine::Toggle* CharacterSelectionController::GetActiveDeckToggle() const {
    const int position = _charactersToggles.FirstOn();
    return position == ToggleList::kNone ? nullptr : &_charactersToggles[position];
}
