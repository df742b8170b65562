/*
 * Resolves a character and a deck slot to a deck that exists, repairing the records where they
 * name something missing. `Stored` checks the profile, hands the lookup to `Of` and writes a
 * mended choice back; `HandOverDeck` then publishes the result. `Of` may change the decks it is
 * given but makes no `Save` call itself, whereas `Stored` saves after a repair.
 */
#include "game/Menu/PlayerSelection.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/SaveData/PlayerRecords.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacterList.h"

using engine::Log;

namespace {

/// A player who owns no character of the game is given the one that everybody starts with.
std::shared_ptr<PlayableCharacter> FirstOwned(const PlayableCharacterList& characters, const UserProfileData& profile) {
    // An id that the list does not know is skipped, so a stale entry cannot end the search.
    for (const std::string& id : profile.unlockedCharacters) {
        if (auto character = characters.Find(id)) return character;
    }
    for (const auto& character : characters.Characters()) {
        if (character->unlockedByDefault) return character;
    }
    // The last resort needs a list with at least one character.
    return characters.Characters().at(0);
}

}  // namespace

PlayerSelection PlayerSelection::Of(std::shared_ptr<PlayableCharacter> character, int slot, UserDeckBuildData& decks) {
    const std::string& id = character->ID();
    if (auto deck = decks.DeckAt(id, slot)) return {character, slot, deck};

    Log::Warning("[PlayerSelection/Of] Character {} has no deck slot {}; using its first.", id, slot);
    for (int first = 0; first < UserDeckBuildData::kSlotCount; ++first) {
        if (auto deck = decks.DeckAt(id, first)) return {character, first, deck};
    }
    decks.customCharacterDecks.erase(id);
    decks.CreateDeckSlots(*character);
    decks.Unlock(character->actorCard);
    return {character, 0, decks.DeckAt(id, 0)};
}

PlayerSelection PlayerSelection::Stored(const PlayableCharacterList& characters, const PlayerRecords& records) {
    UserProfileData& profile = *records.profile;
    const std::string id = profile.selectedCharacterID;
    const auto stored = characters.Find(id);
    const bool isOwned = stored && std::ranges::count(profile.unlockedCharacters, id) > 0;
    if (isOwned && records.decks->DeckAt(id, profile.selectedDeckIndex)) {
        return Of(stored, profile.selectedDeckIndex, *records.decks);
    }

    if (!isOwned) Log::Warning("[PlayerSelection/Stored] \"{}\" is no owned character; using one that is.", id);
    // An owned character with a bad slot stays selected: if slot 2 is missing and slot 0 exists, 0
    // is stored.
    PlayerSelection mended = isOwned ? Of(stored, profile.selectedDeckIndex, *records.decks)
                                     : Of(FirstOwned(characters, profile), 0, *records.decks);
    // `FirstOwned` may return a character that is not in `unlockedCharacters`; without this the
    // next call would find it unowned and mend again.
    profile.UnlockCharacter(mended.character->ID(), false);
    profile.selectedCharacterID = mended.character->ID();
    profile.selectedDeckIndex = mended.slot;
    records.Save();
    return mended;
}

void PlayerSelection::HandOverDeck() const {
    GlobalSelection::PlayerDeckIndex = slot;
    GlobalSelection::PlayerDeck = deck;
}
