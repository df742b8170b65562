/*
 * Checks the exact JSON that the profile, statistics and deck records are stored as, and how they
 * load from text with gaps, unknown cards or broken lists. Two helpers carry the tests: one saves
 * a record and returns the raw text from the settings, the other puts raw text there and loads it.
 * Cards are stored by identifier and looked up in a small database that the fixture writes as
 * assets, so an identifier outside it counts as unknown.
 */
#include "core/DataManagement/DataManager.h"
#include "core/PlayePrefs/PlayerPrefsController.h"
#include "engine/store/Settings.h"
#include "game/SaveData/CustomSerializers/CardListSerializationHelper.h"
#include "game/SaveData/UserDeckBuildData.h"
#include "game/SaveData/UserProfileData.h"
#include "game/SaveData/UserStatsData.h"
#include "match/Cards/CardScriptable.h"
#include "match/Types.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Settings;
using testing::ElementsAre;
using testing::HasSubstr;

// These two are the whole card database of this fixture. Any other identifier in a test is unknown
// by design.
const std::string kA = "0a0a0a0a-0000-4000-8000-00000000000a";
const std::string kB = "0b0b0b0b-0000-4000-8000-00000000000b";

class SavedRecords : public test::EngineTest {
public:
    SavedRecords() {
        match::RegisterTypes();
        DataManager::InitializeDataManager(std::make_shared<PlayerPrefsController>());
        // Maps the resource name CardsDatabase to the registry asset written next, which is how
        // the card lookup finds the two cards.
        WriteAsset("resources.xml", R"(<Resources><Resource name="CardsDatabase" path="registry"/></Resources>)");
        WriteAsset("registry.xml", fmt::format(R"(<Object name="Registry"><CardsDatabase><_allCardsDeck><DeckScriptable>
              <cards><CardScriptable _baseID="{}"/><CardScriptable _baseID="{}"/></cards>
            </DeckScriptable></_allCardsDeck></CardsDatabase></Object>)",
                                               kA, kB));
    }

    // Returns whatever the settings hold after the save. If the save writes nothing, that is the
    // earlier text, which the test for unknown cards relies on.
    template <class T>
    static std::string Stored(const std::shared_ptr<T>& record) {
        Await(DataManager::Save(record));
        return Settings::GetString(DataManager::GetTypeKey<T>());
    }

    // The text has to be in the settings before the load, and passing true makes the load read it
    // instead of handing back a record already in memory.
    template <class T>
    static std::shared_ptr<T> Loaded(const std::string& text) {
        Settings::SetString(DataManager::GetTypeKey<T>(), text);
        return Await(DataManager::Load<T>(true));
    }
};

TEST_F(SavedRecords, NewOnesHaveTheirStoredForm) {
    // Compares whole strings, so a renamed key, a changed default or a different key order fails
    // here.
    EXPECT_EQ(Stored(std::make_shared<UserProfileData>()),
              R"({"trophies":0,"randomPurchaseIndex":0,"randomPurchaseNextResetDay":0,"unlockedLeagues":[],)"
              R"("selectedCharacterID":"","unlockedCharacters":[],"selectedDeckIndex":0,"isInitialized":false,)"
              R"("isFTUEInitialized":false,"ftueStates":{},"lastRewardValue":0})");
    EXPECT_EQ(Stored(std::make_shared<UserStatsData>()),
              R"({"matches":0,"wins":0,"longestWinStreak":0,"highestScore":0})");
    EXPECT_EQ(Stored(std::make_shared<UserDeckBuildData>()),
              R"({"characterDecks":{},"unlockedCardGUIDs":[],"newUnlocksGUIDs":[]})");
}

TEST_F(SavedRecords, AProfileWithGapsAndNullsCanBeUsed) {
    // Null lists and a null string must load as empty ones, absent fields take their defaults, and
    // the unknown key "other" is dropped at the next save.
    const auto profile = Loaded<UserProfileData>(R"({"trophies":7,"unlockedLeagues":null,"selectedCharacterID":null,)"
                                                 R"("unlockedCharacters":null,"ftueStates":null,"other":[1]})");
    profile->ftueStates[3] = true;
    profile->UnlockLeague("street", false);
    profile->UnlockCharacter("comet", true);
    // Gives the save started by the unlock some frames to reach the settings.
    Step(10);
    EXPECT_EQ(Settings::GetString("UserProfileData"),
              R"({"trophies":7,"randomPurchaseIndex":0,"randomPurchaseNextResetDay":0,"unlockedLeagues":["street"],)"
              R"("selectedCharacterID":"","unlockedCharacters":["comet"],"selectedDeckIndex":0,"isInitialized":false,)"
              R"("isFTUEInitialized":false,"ftueStates":{"3":true},"lastRewardValue":0})");

    // With the key gone, any write would bring it back. Neither call below may write: "comet" is
    // already unlocked, so nothing changes, and "volt" is added with false, which leaves it in
    // memory.
    Settings::DeleteKey("UserProfileData");
    profile->UnlockCharacter("comet", true);
    profile->UnlockCharacter("volt", false);
    Step(10);
    EXPECT_THAT(profile->unlockedCharacters, ElementsAre("comet", "volt"));
    EXPECT_FALSE(Settings::HasKey("UserProfileData"));
}

TEST_F(SavedRecords, DecksAreStoredAsCardIdentifiers) {
    const auto deck = std::make_shared<DeckScriptable>();
    // The repeated kB shows that both order and duplicates survive.
    deck->cards = CardListSerializationHelper::FromGUIDList({kB, kA, kB});
    const auto named = std::make_shared<DeckScriptable>();
    named->deckName = "Mine";
    const auto record = std::make_shared<UserDeckBuildData>();
    // Slots are filled out of order on purpose. They are stored by number as 0, 2, 10, whereas
    // sorting them as text would put "10" before "2".
    record->customCharacterDecks["comet"] = {{10, deck}, {2, deck}, {0, named}};
    record->unlockedCards = {deck->cards[1]};
    record->newUnlocks = {engine::Guid::Parse(kB)};

    // Argument {1} is kB and {0} is kA, giving the order kB, kA, kB. A deck without a name is
    // stored with null.
    const std::string saved = fmt::format(R"({{"deckName":null,"cardGUIDs":["{1}","{0}","{1}"]}})", kA, kB);
    const std::string text = Stored(record);
    EXPECT_EQ(text, R"({"characterDecks":{"comet":{"0":{"deckName":"Mine","cardGUIDs":[]},"2":)" + saved + R"(,"10":)" +
                        saved + R"(}},"unlockedCardGUIDs":[")" + kA + R"("],"newUnlocksGUIDs":[")" + kB + R"("]})");

    const auto loaded = Loaded<UserDeckBuildData>(text);
    EXPECT_EQ(Stored(loaded), text);
    auto& decks = loaded->customCharacterDecks["comet"];
    // One deck object was put in both slots, but loading builds a separate deck for each slot, and
    // a separate card object for each entry, even where the identifiers are equal.
    EXPECT_NE(decks[2], decks[10]);
    EXPECT_NE(decks[2]->cards[0], decks[2]->cards[2]);
    EXPECT_FALSE(loaded->unlockedCards[0]->isBaseCard());

    CardListSerializationHelper helper;
    EXPECT_EQ(helper.Serialize(record->unlockedCards), R"({"cardGUIDs":[")" + kA + R"("]})");
    // The helper also works on a bare card list, without a deck name, and keeps the duplicate:
    // three cards go in and three come out.
    EXPECT_EQ(helper.Deserialize(helper.Serialize(deck->cards)).size(), 3U);
}

TEST_F(SavedRecords, UnknownCardsStayOutOfPlayAndAreWrittenBackWhereTheyWere) {
    // Mixes three kinds of entry: text that is no GUID, a valid GUID without a card, and kA
    // written in capitals without dashes, which must still find its card.
    const std::string text =
        R"({"characterDecks":{"comet":{"0":{"deckName":null,"cardGUIDs":["gone",")" + kA + R"(",")" + kB +
        R"("]},"1":{"deckName":null,"cardGUIDs":[")" + kB +
        R"("]}}},)"
        R"("unlockedCardGUIDs":["nonsense","0A0A0A0A00004000800000000000000A","00000000000000000000000000000001"],)"
        R"("newUnlocksGUIDs":[]})";
    const auto loaded = Loaded<UserDeckBuildData>(text);
    const std::string problem = "[CardListSerializationHelper/FromJson] Error parsing deck from JSON: ";
    // Errors come in reading order, decks before owned cards. The last one parsed as a GUID and
    // failed only at the lookup, hence its different message.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(problem + "gone is not a valid GUID", problem + "nonsense is not a valid GUID",
                            problem + "No card with baseID 00000000000000000000000000000001 found"));
    EXPECT_TRUE(loaded->HasUnknownCards());
    EXPECT_EQ(loaded->unlockedCards.size(), 1U);
    EXPECT_EQ(loaded->DeckAt("comet", 0)->cards.size(), 2U);

    // Saved unchanged, it is not written again.
    Settings::SetString("UserDeckBuildData", "as stored");
    // A write would have replaced the placeholder with JSON.
    EXPECT_EQ(Stored(loaded), "as stored");

    // A new deck in the slot keeps what the old one could not show, and a new card goes after what was stored.
    const auto deck = std::make_shared<DeckScriptable>();
    deck->cards = {loaded->unlockedCards[0]};
    loaded->customCharacterDecks["comet"][0] = deck;
    loaded->Unlock(CardListSerializationHelper::FromGUIDList({kB})[0]);
    // In slot 0, "gone" keeps its place ahead of kA, while kB goes because the new deck lacks it.
    // Among the owned cards the two unknown entries stay around kA, which is now written in lower
    // case with dashes, and kB is appended at the end.
    EXPECT_EQ(Stored(loaded), R"({"characterDecks":{"comet":{"0":{"deckName":null,"cardGUIDs":["gone",")" + kA +
                                  R"("]},"1":{"deckName":null,"cardGUIDs":[")" + kB +
                                  R"("]}}},"unlockedCardGUIDs":["nonsense",")" + kA +
                                  R"(","00000000000000000000000000000001",")" + kB + R"("],"newUnlocksGUIDs":[]})");
}

TEST_F(SavedRecords, ADeckRecordThatLostAListFailsToLoad) {
    // Completes the last two texts with valid lists, so that the fault lies in their
    // characterDecks: a deck without cardGUIDs and a slot that is not a number.
    const std::string lists = R"("unlockedCardGUIDs":[],"newUnlocksGUIDs":[]})";
    // A bad identifier in newUnlocksGUIDs fails the whole load, unlike one among the owned cards,
    // which is reported and kept.
    for (const std::string& text : std::vector<std::string>{
             R"({"newUnlocksGUIDs":[]})",
             R"({"unlockedCardGUIDs":[],"newUnlocksGUIDs":null})",
             R"({"unlockedCardGUIDs":[],"newUnlocksGUIDs":["nonsense"]})",
             R"({"characterDecks":{"comet":{"0":{"deckName":null}}},)" + lists,
             R"({"characterDecks":{"comet":{"first":{"cardGUIDs":[]}}},)" + lists,
         }) {
        // The load is wrapped in a lambda because the matcher has to call it itself to catch the
        // exception. The message must name the record.
        EXPECT_THAT([&] { Loaded<UserDeckBuildData>(text); },
                    testing::ThrowsMessage<std::exception>(HasSubstr("UserDeckBuildData")))
            << text;
    }
}

}  // namespace
