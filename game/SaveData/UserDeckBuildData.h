#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/DataManagement/IData.h"
#include "core/DataManagement/Serializers/ISerializer.h"
#include "engine/base/Guid.h"
#include "match/Cards/DeckScriptable.h"

/// The saved record of the player's cards and decks. Loaded cards are copies, so compare them by base identifier.
class UserDeckBuildData final : public IUserData {
public:
    using DecksBySlot = std::map<int, std::shared_ptr<DeckScriptable>>;

    static ISerializer<UserDeckBuildData>& Serializer();

    /// In the order of unlocking.
    CardList unlockedCards;
    std::vector<engine::Guid> newUnlocks;
    /// By character ID.
    std::map<std::string, DecksBySlot> customCharacterDecks;
};
