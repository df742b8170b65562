#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/SaveData/UserDeckBuildData.h"

template <class T>
class JsonMembers;

/// Stores the deck record with each card as its base identifier.
class DeckBuildSerializer final : public ISerializer<UserDeckBuildData> {
public:
    struct SerializedCharacterDeck {
        std::optional<std::string> deckName;
        std::optional<std::vector<std::string>> cardGUIDs;

        static void DescribeJson(JsonMembers<SerializedCharacterDeck>& json);
    };

    engine::Task<std::string> Serialize(const UserDeckBuildData& data) override;
    /// Cards that the game does not know are logged and left out of play, and kept in the record to be written back.
    /// A missing list of cards faults the load.
    engine::Task<std::shared_ptr<UserDeckBuildData>> Deserialize(std::string serialized) override;
};
