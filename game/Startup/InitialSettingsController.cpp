/*
 * Picks the text language when created, and on start makes sure that the player has cards to play
 * with. The records are loaded first. A profile not yet initialized receives coins, tutorial
 * states, a character, cards and decks in one award, while an initialized one that owns no card
 * receives only the starting cards and any missing decks. The outcome, good or bad, then settles
 * _playerSetUp.
 */
#include "game/Startup/InitialSettingsController.h"

#include <functional>

#include "core/Localize/TextLocalization.h"
#include "core/Settings/SettingsController.h"
#include "engine/platform/Device.h"
#include "engine/store/Settings.h"
#include "game/FTUE/FTUESettingsScriptable.h"
#include "game/SaveData/PlayerRecords.h"
#include "game/SaveData/Transaction.h"
#include "game/Startup/InitialSaveScriptable.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacter.h"

using engine::SystemLanguage;
using engine::Task;
using Localize::TextLocalization;

namespace {

// Unlock skips duplicates, so the owned list can be shorter than the deck. If the initial deck
// holds A, A and B, and unlockAllCards is off, the player owns A, B and the character's card,
// while slot 0 holds all three deck cards and the character's.
void GiveStartingCards(const InitialSaveScriptable& start, UserDeckBuildData& decks) {
    const PlayableCharacter& character = *start.unlockedCharacter;
    const DeckScriptable& owned = start.unlockAllCards ? *start.allCardsDeck : *start.initialDeck;
    for (const CardPtr& card : owned.cards) decks.Unlock(card);
    if (!start.unlockAllCards) decks.Unlock(character.actorCard);
    // Does nothing for a character that already has an entry, so a player who only lost the cards
    // keeps the existing decks.
    decks.CreateDeckSlots(character, start.initialDeck->cards);
}

void SetUpNewPlayer(const std::shared_ptr<InitialSaveScriptable>& start, int tutorialCount, UserProfileData& profile,
                    UserDeckBuildData& decks) {
    // Tutorial keys are positions counted from 0: a count of 3 marks 0, 1 and 2 as unseen.
    for (int tutorial = 0; tutorial < tutorialCount; ++tutorial) profile.ftueStates[tutorial] = false;
    profile.isFTUEInitialized = true;

    const PlayableCharacter& character = *start->unlockedCharacter;
    // Not saved here, because the profile is still half filled; the award saves both records once
    // this function returns.
    profile.UnlockCharacter(character.ID(), false);
    GlobalSelection::SetPlayerCharacter(start->unlockedCharacter);
    profile.selectedCharacterID = character.ID();

    GiveStartingCards(*start, decks);
    // Set last, so that the flag stands only on a profile whose character, cards and decks are in
    // place. Initialize reads it to choose between a first setup and a repair.
    profile.isInitialized = true;
}

}  // namespace

void InitialSettingsController::Describe(engine::Type<InitialSettingsController>& type) {
    type.Field("_initialSave", &InitialSettingsController::_initialSave).Required();
    type.Field("_fTUESettings", &InitialSettingsController::_fTUESettings).Required();
}

std::string InitialSettingsController::GetSelectedLanguage() {
    // The device's language is the fallback for a player who has stored no choice.
    return engine::Settings::GetString(SettingsController::LANGUAGE, GetDeviceLanguage());
}

std::string InitialSettingsController::GetDeviceLanguage() {
    switch (engine::Device::Language()) {
        case SystemLanguage::Portuguese: return "pt-BR";
        case SystemLanguage::Arabic: return "ar";
        case SystemLanguage::German: return "de";
        case SystemLanguage::Spanish: return "es";
        case SystemLanguage::French: return "fr";
        case SystemLanguage::Italian: return "it";
        case SystemLanguage::Russian: return "ru";
        case SystemLanguage::Turkish: return "tr";
        case SystemLanguage::Ukrainian: return "uk";
        default: return "en";
    }
}

void InitialSettingsController::OnCreate() {
    // A stored code that the tables do not know would leave every label without its text.
    if (!TextLocalization::SelectLanguage(GetSelectedLanguage())) TextLocalization::SelectLanguage(GetDeviceLanguage());
}

void InitialSettingsController::OnStart() {
    // The callback captures a copy of the source instead of this, so it does not need the
    // component to be alive when the setup ends.
    Initialize().WhenCompleted([done = _playerSetUp](const Task<>& task) {
        task.IsFaulted() ? done.SetError(task.Error()) : done.SetResult();
    });
}

Task<> InitialSettingsController::Initialize() {
    const PlayerRecords records = co_await PlayerRecords::Load();
    if (!records.profile->isInitialized) {
        const auto tutorialCount = static_cast<int>(_fTUESettings->ftueOrder.size());
        // The bound function holds its own copies of the asset pointer and the tutorial count, and
        // Award supplies the two records as the remaining arguments.
        co_await Transaction::Award(CurrencyType::SC, _initialSave->initialCoins,
                                    std::bind_front(SetUpNewPlayer, _initialSave, tutorialCount));
    } else if (records.decks->unlockedCards.empty()) {
        // Without a full deck there is no match, and without a match no coin for a card.
        engine::Log::Warning("[InitialSettingsController/Initialize] The player owns no card; giving the first ones.");
        GiveStartingCards(*_initialSave, *records.decks);
        co_await records.Save();
    }
}
