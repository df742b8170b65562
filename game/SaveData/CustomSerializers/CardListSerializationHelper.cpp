#include "game/SaveData/CustomSerializers/CardListSerializationHelper.h"

#include "core/DataManagement/Serializers/Json.h"
#include "match/Cards/CardScriptable.h"
#include "match/Cards/CardsDatabase.h"

void CardListSerializationHelper::SerializedCardsList::DescribeJson(JsonMembers<SerializedCardsList>& json) {
    json.Member("cardGUIDs", &SerializedCardsList::cardGUIDs);
}

std::vector<std::string> CardListSerializationHelper::ToGUIDList(const CardList& cards) {
    std::vector<std::string> ids;
    ids.reserve(cards.size());
    for (const CardPtr& card : cards) ids.push_back(card->baseID().ToString());
    return ids;
}

CardList CardListSerializationHelper::FromGUIDList(const std::vector<std::string>& cardGUIDs) {
    constexpr std::string_view kProblem = "[CardListSerializationHelper/FromJson] Error parsing deck from JSON:";
    CardList cards;
    cards.reserve(cardGUIDs.size());
    for (const std::string& text : cardGUIDs) {
        const std::optional<engine::Guid> id = engine::Guid::TryParse(text);
        if (!id) {
            engine::Log::Error("{} {} is not a valid GUID", kProblem, text);
        } else if (!CardsDatabase::cardsByGUID().contains(*id)) {
            engine::Log::Error("{} No card with baseID {} found", kProblem, text);
        } else {
            cards.push_back(CardsDatabase::cardsByGUID().at(*id)->CreateCopy());
        }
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
