/*
 * Loads the saved records when the menu starts, copies the stored deck, character and rival into
 * the global selection, and only then announces that the variables are ready. Apart from that, it
 * gives the deck builder the characters' cards and sets up deck slots when a character is bought.
 */
#include "game/Menu/InitializeVariables.h"

#include <algorithm>

#include "core/DataManagement/DataManager.h"
#include "core/Events/GameEvents.h"
#include "engine/text/Label.h"
#include "game/Menu/PlayerSelection.h"
#include "game/SaveData/PlayerRecords.h"
#include "game/UI/Decks/DeckBuilding.h"
#include "match/Cards/CardKind.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacterList.h"

void InitializeVariables::Describe(engine::Type<InitializeVariables>& type) {
    type.Field("_playableCharacterList", &InitializeVariables::_playableCharacterList).Required();
    type.Field("_bottonDeckCounter", &InitializeVariables::_bottonDeckCounter).Required();
    type.Field("_rival", &InitializeVariables::_rival).Required();
    type.Field("_deckBuilding", &InitializeVariables::_deckBuilding).Required();
    type.Field("_allCardsDeck", &InitializeVariables::_allCardsDeck).Required();
}

void InitializeVariables::OnStart() {
    HandOver();
    // HandOver is not awaited, so this step does not depend on the saved records; it needs only
    // the character list.
    InitializeCharactersCardsList();
}

engine::Task<> InitializeVariables::HandOver() {
    const PlayerRecords records = co_await PlayerRecords::Load();
    if (OwnsEveryCardOnSale(*records.decks)) GameEvents::UnlockedAllCards.Raise();

    const PlayerSelection selection = PlayerSelection::Stored(*_playableCharacterList, records);
    selection.HandOverDeck();
    GlobalSelection::SetPlayerCharacter(selection.character);
    GlobalSelection::SetRivalCharacter(_rival);
    // Purchases are listened for only from here on, after the records have loaded.
    Listen(GameEvents::BuyCharacter, &InitializeVariables::InitializeNewCharacterDecksEvent);
    // Slots count from 0, so slot 2 is shown as 3.
    _bottonDeckCounter->SetText(std::to_string(selection.slot + 1));
    // This comes last because listeners read the global selection at once: MenuController's
    // CheckDeck takes the deck and its index from there.
    GameEvents::InitializedVariables.Raise();
}

CardList InitializeVariables::CharactersCards() const {
    CardList cards;
    for (const auto& character : _playableCharacterList->Characters()) cards.push_back(character->actorCard);
    return cards;
}

bool InitializeVariables::OwnsEveryCardOnSale(const UserDeckBuildData& decks) const {
    const CardList notOnSale = CharactersCards();
    // Cards that belong to characters are excused, so a player who lacks only those still counts
    // as owning everything. One other locked card is enough to make the answer false.
    return std::ranges::all_of(_allCardsDeck->cards, [&](const CardPtr& card) {
        return decks.HasUnlocked(*card) || ContainsKind(notOnSale, card);
    });
}

void InitializeVariables::InitializeCharactersCardsList() {
    _deckBuilding->SetCharactersSpecialCardsList(CharactersCards());
}

void InitializeVariables::InitializeNewCharacterDecksEvent(const std::string& characterID) {
    if (const auto character = _playableCharacterList->Find(characterID)) {
        InitializeNewCharacterDecks(character);
    } else {
        engine::Log::Error("[InitializeVariables/InitializeNewCharacterDecksEvent] No character has the ID {}",
                           characterID);
    }
}

// The character is taken by value, so the coroutine holds its own share of it while it waits for
// the data. The slots are saved only after they have been created.
engine::Task<> InitializeVariables::InitializeNewCharacterDecks(std::shared_ptr<PlayableCharacter> character) {
    const auto decks = co_await DataManager::EnsureData<UserDeckBuildData>();
    decks->CreateDeckSlots(*character);
    co_await DataManager::Save(decks);
}
