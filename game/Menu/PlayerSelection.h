#pragma once

#include <memory>

class DeckScriptable;
class PlayableCharacter;
class PlayableCharacterList;
class UserDeckBuildData;
struct PlayerRecords;

/// A character with one of its deck slots, all of which exist. What does not exist is replaced, with a warning.
struct PlayerSelection {
    std::shared_ptr<PlayableCharacter> character;
    int slot = 0;
    /// The record's own deck.
    std::shared_ptr<DeckScriptable> deck;

    /// That slot of the character, or else its first. A character without any slot is given new ones.
    static PlayerSelection Of(std::shared_ptr<PlayableCharacter> character, int slot, UserDeckBuildData& decks);
    /// What the profile has selected, or else an owned character and its first slot. A mended selection is saved.
    static PlayerSelection Stored(const PlayableCharacterList& characters, const PlayerRecords& records);

    /// Puts the slot and its deck into `GlobalSelection`.
    void HandOverDeck() const;
};
