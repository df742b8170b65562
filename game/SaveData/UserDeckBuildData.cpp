/*
 * Looks up and extends the player's cards and decks in memory; saving is left to the caller. Cards
 * are matched by base identifier, decks by character ID and slot.
 */
#include "game/SaveData/UserDeckBuildData.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "game/SaveData/CustomSerializers/DeckBuildSerializer.h"
#include "match/Cards/CardScriptable.h"
#include "match/Characters/PlayableCharacter.h"

ISerializer<UserDeckBuildData>& UserDeckBuildData::Serializer() {
    return engine::Immortal<DeckBuildSerializer>();
}

bool UserDeckBuildData::HasUnlocked(const CardScriptable& card) const {
    return std::ranges::any_of(unlockedCards, [&](const CardPtr& owned) { return owned->baseID() == card.baseID(); });
}

void UserDeckBuildData::Unlock(const CardPtr& card) {
    if (!HasUnlocked(*card)) unlockedCards.push_back(card);
}

std::shared_ptr<DeckScriptable> UserDeckBuildData::DeckAt(const std::string& characterID, int slot) const {
    const auto slots = customCharacterDecks.find(characterID);
    if (slot < 0 || slot >= kSlotCount || slots == customCharacterDecks.end()) return nullptr;
    const auto deck = slots->second.find(slot);
    return deck == slots->second.end() ? nullptr : deck->second;
}

void UserDeckBuildData::CreateDeckSlots(const PlayableCharacter& character, const CardList& firstCards) {
    // An existing entry is left alone, even one with no decks, so repeated calls never overwrite
    // the player's decks.
    const auto [entry, isNew] = customCharacterDecks.try_emplace(character.ID());
    if (!isNew) return;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Each slot gets a deck object of its own, so editing one leaves the rest alone. With
        // three first cards, slot 0 holds four cards and slots 1 to 4 hold one each.
        const auto deck = std::make_shared<DeckScriptable>();
        if (slot == 0) deck->cards = firstCards;
        deck->cards.push_back(character.actorCard);
        entry->second[slot] = deck;
    }
}
