#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/DataManagement/IData.h"
#include "core/DataManagement/Serializers/ISerializer.h"
#include "engine/base/Guid.h"
#include "game/SaveData/UnknownCards.h"
#include "match/Cards/DeckScriptable.h"

class PlayableCharacter;

/// The saved record of the player's cards and decks. Loaded cards are copies, so compare them by base identifier.
class UserDeckBuildData final : public IUserData {
public:
    using DecksBySlot = std::map<int, std::shared_ptr<DeckScriptable>>;

    /// A character's slots count from 0.
    static constexpr int kSlotCount = 5;

    static ISerializer<UserDeckBuildData>& Serializer();

    bool HasUnlocked(const CardScriptable& card) const;
    /// Adds the card unless one of its kind is unlocked already.
    void Unlock(const CardPtr& card);

    /// Null when the slot is missing or out of range.
    std::shared_ptr<DeckScriptable> DeckAt(const std::string& characterID, int slot) const;
    /// Fills every slot of a character who has none with a deck of its own card. `firstCards` go before it in slot 0.
    void CreateDeckSlots(const PlayableCharacter& character, const CardList& firstCards = {});

    /// In the order of unlocking.
    CardList unlockedCards;
    std::vector<engine::Guid> newUnlocks;
    /// By character ID.
    std::map<std::string, DecksBySlot> customCharacterDecks;

    /// What the stored lists held that the game does not know, kept for every later save: of `unlockedCards`, and of
    /// each saved deck by character ID and slot, whatever deck takes that slot.
    UnknownCards unknownUnlockedCards;
    std::map<std::string, std::map<int, UnknownCards>> unknownDeckCards;
    bool HasUnknownCards() const { return !unknownUnlockedCards.empty() || !unknownDeckCards.empty(); }
};
