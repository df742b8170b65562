/*
 * Loads the player's stored decks into a row of toggles and turns the toggled slot into the deck
 * to play. Opening the popup collects the toggles and starts LoadDecks, which gives each slot with
 * a deck a listener through ShowSlot and then switches on the selected slot if it is playable. A
 * toggle change leads to SelectDeck, which updates the profile, GlobalSelection and the label
 * together. The popup keeps no selected index of its own: SelectDeck and the edit button ask the
 * toggles which is on.
 */
#include "game/UI/Decks/DeckSelectionPopUp.h"

#include "core/Audio/AudioController.h"
#include "core/DataManagement/DataManager.h"
#include "core/Events/GameEvents.h"
#include "engine/audio/AudioClip.h"
#include "engine/store/Settings.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/drawing/Image.h"
#include "game/SaveData/PlayerRecords.h"
#include "game/SaveData/UserDeckBuildData.h"
#include "game/SaveData/UserProfileData.h"
#include "game/UI/Decks/DeckBuilding.h"
#include "game/UI/Decks/DeckTitle.h"
#include "game/UI/Decks/ToggleIcon.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacter.h"

void DeckSelectionPopUp::Describe(engine::Type<DeckSelectionPopUp>& type) {
    type.Field("_maxDeckAmount", &DeckSelectionPopUp::_maxDeckAmount).Min(0);
    type.Field("_unlockedSlots", &DeckSelectionPopUp::_unlockedSlots).Min(0);
    type.Field("_localizationDeckKey", &DeckSelectionPopUp::_localizationDeckKey);
    type.Field("_onDeckSelectedAudio", &DeckSelectionPopUp::_onDeckSelectedAudio);
    type.Field("_decksToggleGroup", &DeckSelectionPopUp::_decksToggleGroup).Required();
    type.Field("_deckEditBtn", &DeckSelectionPopUp::_deckEditBtn).Required();
    type.Field("_deckNameTxt", &DeckSelectionPopUp::_deckNameTxt).Required();
    type.Field("_bottonDeckCounter", &DeckSelectionPopUp::_bottonDeckCounter);
    type.Field("_characterImage", &DeckSelectionPopUp::_characterImage).Required();
}

void DeckSelectionPopUp::OnEnable() {
    _decksToggle = ToggleList(_decksToggleGroup->Owner());
    _loading = Run(LoadDecks());
    Listen(_deckEditBtn->onClick, &DeckSelectionPopUp::SetDeckSelectedIndex);
    if (const auto& character = GlobalSelection::PlayerCharacter()) _characterImage->sprite = character->fullBodyRender;
}

engine::Routine DeckSelectionPopUp::LoadDecks() {
    const PlayerRecords records = co_await PlayerRecords::Load();
    const std::string& characterID = records.profile->selectedCharacterID;
    const int selected = records.profile->selectedDeckIndex;
    SetDeckNameText(selected);
    // A character with no stored decks ends here, with the slot name already shown and the toggles
    // left as they were.
    if (!records.decks->customCharacterDecks.contains(characterID)) co_return;

    // The deck builder may have chosen another slot since. Left on, the old toggle could not be picked again.
    if (_decksToggle.FirstOn() != selected) _decksToggleGroup->SwitchAllOff();

    bool isSelectedPlayable = false;
    for (int slot = 0; slot < _decksToggle.Count(); ++slot) {
        const bool isPlayable = ShowSlot(slot, records.decks->DeckAt(characterID, slot));
        if (slot == selected) isSelectedPlayable = isPlayable;
    }
    // This comes after the loop because ShowSlot attaches the listeners there, so a change made
    // here reaches SelectDeck.
    if (isSelectedPlayable) _decksToggle.Choose(selected);
}

bool DeckSelectionPopUp::ShowSlot(int slot, const std::shared_ptr<DeckScriptable>& deck) {
    engine::Toggle& toggle = _decksToggle[slot];
    const bool isUnlocked = slot < _unlockedSlots;
    // Completeness does not matter here: a stored deck that is short of cards can still be
    // switched on by hand. The returned answer decides just the automatic choice in LoadDecks.
    toggle.interactable = deck && isUnlocked;
    if (!deck) return false;

    // The listener holds its own reference to the deck, which therefore outlives the records that
    // LoadDecks read.
    Listen(toggle.onValueChanged, [this, deck] { SelectDeck(deck); });
    // The match is exact: with the default of 12, a count of 11 and a count of 13 both make the
    // deck incomplete.
    const bool isComplete = Count(deck->cards) == _maxDeckAmount;
    toggle.Owner().Require<ToggleIcon>().UpdateDeckIcon(isComplete, isUnlocked);
    return isComplete && isUnlocked;
}

void DeckSelectionPopUp::SelectDeck(std::shared_ptr<DeckScriptable> deck) {
    AudioController::Instance().Play(_onDeckSelectedAudio, AudioController::SoundType::SoundEffect2D);
    DataManager::EnsureData<UserProfileData>().Then(this, [this, deck](std::shared_ptr<UserProfileData> profile) {
        // The slot is read when the profile arrives, not when the toggle changed. With none on,
        // the profile and the global selection stay as they were.
        const int slot = GetActiveDeckToggleIndex();
        if (slot == ToggleList::kNone) return;
        profile->selectedDeckIndex = slot;
        SetDeckNameText(slot);
        GlobalSelection::PlayerDeckIndex = slot;
        GlobalSelection::PlayerDeck = deck;
        // Raised after both global values are set, so that listeners read the new deck and slot.
        GameEvents::ChangedDeck.Raise();
        DataManager::Save(std::move(profile));
    });
}

void DeckSelectionPopUp::SetDeckSelectedIndex() {
    engine::Settings::SetInt(DeckBuilding::kLastDeckIndexKey, GetActiveDeckToggleIndex());
    engine::Settings::Flush();
}

void DeckSelectionPopUp::SetDeckNameText(int index) {
    _deckNameTxt->SetText(DeckTitle(_localizationDeckKey, index));
    // The counter is optional, unlike the name label. It counts from one, so slot 0 shows "1".
    if (_bottonDeckCounter) _bottonDeckCounter->SetText(std::to_string(index + 1));
}
