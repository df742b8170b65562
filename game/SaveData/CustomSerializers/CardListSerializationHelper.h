#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/SaveData/UnknownCards.h"
#include "match/Cards/CardList.h"

template <class T>
class JsonMembers;

/// Turns lists of cards into their base identifiers and back.
class CardListSerializationHelper {
public:
    struct SerializedCardsList {
        std::vector<std::string> cardGUIDs;

        static void DescribeJson(JsonMembers<SerializedCardsList>& json);
    };

    /// With the `unknown` identifiers put back where they were stored.
    static std::vector<std::string> ToGUIDList(const CardList& cards, const UnknownCards& unknown = {});
    /// A new copy of each card. A text that names no card is logged and skipped, and kept in `unknown` when given.
    /// Main thread only.
    static CardList FromGUIDList(const std::vector<std::string>& cardGUIDs, UnknownCards* unknown = nullptr);

    /// The list last written or read as a JSON document of its own.
    SerializedCardsList rewards;

    std::string ToJson(const CardList& cards);
    CardList FromJson(std::string_view json);
    std::string Serialize(const CardList& cards) { return ToJson(cards); }
    CardList Deserialize(std::string_view json) { return FromJson(json); }
};
