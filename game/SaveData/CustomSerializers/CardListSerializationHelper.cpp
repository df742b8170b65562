/*
 * Turns a card list into base ids and back, either as plain strings or as JSON. Ids that cannot be
 * resolved are logged and can be collected with their places, so that `ToGUIDList` can put them
 * back and a save does not lose them. Both JSON methods go through the same `rewards` object, so
 * each call replaces what the last one left there.
 */
#include "game/SaveData/CustomSerializers/CardListSerializationHelper.h"

#include <algorithm>

#include "core/DataManagement/Serializers/Json.h"
#include "match/Cards/CardScriptable.h"
#include "match/Cards/CardsDatabase.h"

void CardListSerializationHelper::SerializedCardsList::DescribeJson(JsonMembers<SerializedCardsList>& json) {
    json.Member("cardGUIDs", &SerializedCardsList::cardGUIDs);
}

// For cards A, C and an unknown X at place 1, the ids become A, X, C. A place beyond the end is
// cut to the end, as when cards have been removed since.
std::vector<std::string> CardListSerializationHelper::ToGUIDList(const CardList& cards, const UnknownCards& unknown) {
    std::vector<std::string> ids;
    ids.reserve(cards.size() + unknown.size());
    for (const CardPtr& card : cards) ids.push_back(card->baseID().ToString());
    // In the order of their places, so that a list that did not change is written as it was read.
    for (const auto& [place, text] : unknown) ids.insert(ids.begin() + std::min(place, ids.size()), text);
    return ids;
}

CardList CardListSerializationHelper::FromGUIDList(const std::vector<std::string>& cardGUIDs, UnknownCards* unknown) {
    constexpr std::string_view kProblem = "[CardListSerializationHelper/FromJson] Error parsing deck from JSON:";
    CardList cards;
    cards.reserve(cardGUIDs.size());
    for (std::size_t place = 0; place < cardGUIDs.size(); ++place) {
        const std::string& text = cardGUIDs[place];
        const std::optional<engine::Guid> id = engine::Guid::TryParse(text);
        const bool isKnown = id && CardsDatabase::cardsByGUID().contains(*id);
        if (!id) {
            engine::Log::Error("{} {} is not a valid GUID", kProblem, text);
        } else if (!isKnown) {
            engine::Log::Error("{} No card with baseID {} found", kProblem, text);
        } else {
            // An id listed twice gives two separate copies.
            cards.push_back(CardsDatabase::cardsByGUID().at(*id)->CreateCopy());
        }
        // The place is the index in the full list, unknown ids included, as `ToGUIDList` expects.
        if (!isKnown && unknown) unknown->emplace_back(place, text);
    }
    return cards;
}

std::string CardListSerializationHelper::ToJson(const CardList& cards) {
    rewards = {ToGUIDList(cards)};
    return Json::ToText(rewards);
}

CardList CardListSerializationHelper::FromJson(std::string_view json) {
    rewards = {};
    Json::FromText(json, rewards);
    return FromGUIDList(rewards.cardGUIDs);
}
