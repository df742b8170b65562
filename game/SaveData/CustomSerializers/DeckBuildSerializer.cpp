/*
 * Converts the deck record to JSON text and back through an intermediate document that holds
 * identifiers in place of cards. Saving walks the decks in memory and merges in the identifiers
 * that no card matched at load. Loading parses the text first, then rebuilds the record on the
 * main thread and hands it over once it is filled. Both directions share the member names bound in
 * the DescribeJson methods.
 */
#include "game/SaveData/CustomSerializers/DeckBuildSerializer.h"

#include "core/Async/MainThreadDispatcher.h"
#include "core/DataManagement/Serializers/Json.h"
#include "game/SaveData/CustomSerializers/CardListSerializationHelper.h"

namespace {

using Cards = CardListSerializationHelper;
using Identifiers = std::optional<std::vector<std::string>>;

// The two lists are optional so that a missing one can be told from an empty one: an empty list
// means that the player has no such cards, while nullopt makes Require throw.
struct Document {
    std::map<std::string, std::map<int, DeckBuildSerializer::SerializedCharacterDeck>> characterDecks;
    Identifiers unlockedCardGUIDs;
    Identifiers newUnlocksGUIDs;

    static void DescribeJson(JsonMembers<Document>& json) {
        json.Member("characterDecks", &Document::characterDecks);
        json.Member("unlockedCardGUIDs", &Document::unlockedCardGUIDs);
        json.Member("newUnlocksGUIDs", &Document::newUnlocksGUIDs);
    }
};

// Reading a lost list as an empty one would have the next save make the loss final.
const std::vector<std::string>& Require(const Identifiers& list, const std::string& name) {
    if (!list) throw JsonError(name + " is missing");
    return *list;
}

// Looks up with find because the record is const here. The empty list is static, so the returned
// reference stays valid after the call.
const UnknownCards& UnknownIn(const UserDeckBuildData& data, const std::string& character, int slot) {
    static const UnknownCards kNone;
    const auto decks = data.unknownDeckCards.find(character);
    if (decks == data.unknownDeckCards.end()) return kNone;
    const auto unknown = decks->second.find(slot);
    return unknown == decks->second.end() ? kNone : unknown->second;
}

void Rebuild(const Document& document, UserDeckBuildData& data) {
    for (const auto& [character, savedDecks] : document.characterDecks) {
        UserDeckBuildData::DecksBySlot& decks = data.customCharacterDecks[character];
        for (const auto& [slot, saved] : savedDecks) {
            const auto deck = decks[slot] = std::make_shared<DeckScriptable>();
            deck->deckName = saved.deckName;
            UnknownCards unknown;
            deck->cards = Cards::FromGUIDList(Require(saved.cardGUIDs, "cardGUIDs"), &unknown);
            // Positions count within one deck's list, so each deck gets its own entry. Empty ones
            // are not stored, because HasUnknownCards only asks whether the outer map has entries.
            if (!unknown.empty()) data.unknownDeckCards[character][slot] = std::move(unknown);
        }
    }
    data.unlockedCards =
        Cards::FromGUIDList(Require(document.unlockedCardGUIDs, "unlockedCardGUIDs"), &data.unknownUnlockedCards);
    for (const std::string& id : Require(document.newUnlocksGUIDs, "newUnlocksGUIDs")) {
        data.newUnlocks.push_back(engine::Guid::Parse(id));
    }
}

}  // namespace

void DeckBuildSerializer::SerializedCharacterDeck::DescribeJson(JsonMembers<SerializedCharacterDeck>& json) {
    json.Member("deckName", &SerializedCharacterDeck::deckName);
    json.Member("cardGUIDs", &SerializedCharacterDeck::cardGUIDs);
}

engine::Task<std::string> DeckBuildSerializer::Serialize(const UserDeckBuildData& data) {
    Document document;
    for (const auto& [character, decks] : data.customCharacterDecks) {
        // Creates the character's entry even when it has no decks, so that the character is still
        // there after a load.
        auto& savedDecks = document.characterDecks[character];
        for (const auto& [slot, deck] : decks) {
            savedDecks[slot] = {deck->deckName, Cards::ToGUIDList(deck->cards, UnknownIn(data, character, slot))};
        }
    }
    document.unlockedCardGUIDs = Cards::ToGUIDList(data.unlockedCards, data.unknownUnlockedCards);
    // Makes the list exist before the loop fills it. Without this, a record with no new unlocks
    // would be written without a list, and Require would reject it at the next load.
    document.newUnlocksGUIDs.emplace();
    for (const engine::Guid& id : data.newUnlocks) document.newUnlocksGUIDs->push_back(id.ToString());
    return engine::Task<std::string>::FromResult(Json::ToText(document));
}

engine::Task<std::shared_ptr<UserDeckBuildData>> DeckBuildSerializer::Deserialize(std::string serialized) {
    Document document;
    Json::FromText(serialized, document);

    // Cards are assets, which only the main thread may load and copy.
    const auto data = std::make_shared<UserDeckBuildData>();
    co_await MainThreadDispatcher::AwaitOnMainThread(
        [document = std::move(document), data] { Rebuild(document, *data); });
    co_return data;
}
