/*
 * Checks the older league screen: which leagues trophies open, what entry costs, and how the
 * pickers walk the saved characters and decks. Tests change the loaded records and the coins first
 * and open the scene afterwards, as it builds its cards and pickers from them. Several tests leave
 * and come back, because a second visit must neither double the cards nor lose the choice. The
 * last test damages the deck record on the disk before the game starts.
 */
#include "core/Events/GameEvents.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/drawing/Image.h"
#include "game/SaveData/PlayerRecords.h"
#include "game/_OLD_Scripts/Leagues/LeagueSelectionManager.h"
#include "match/Leagues/LeagueInfo.h"
#include "tests/game/_OLD_Scripts/OlderScreensTest.h"

namespace {

using engine::Scenes;
using testing::ElementsAre;

// Being Tracked lets a test pass itself as the owner of an event listener.
class LeagueSelectionTest : public test::OlderScreensTest, public engine::Tracked {
protected:
    static std::shared_ptr<LeagueInfo> League(const std::string& name) {
        return engine::Assets::Load<LeagueInfo>("leagues/" + name);
    }
    static void SaveDeck(const std::string& key, int slot, const std::string& name) {
        const auto deck = std::make_shared<DeckScriptable>();
        deck->deckName = name;
        // The deck goes into the record in memory and holds no cards, only the name that the
        // picker shows.
        Record<UserDeckBuildData>().customCharacterDecks[key][slot] = deck;
    }
    static std::string Picked() {
        // The labels are compared with the global selection each time, so a test that asks what is
        // picked also checks what a match would be given.
        EXPECT_EQ(TextOf("CharacterPicker/Name"), GlobalSelection::PlayerCharacter()->actorName);
        EXPECT_EQ(TextOf("DeckPicker/Name"), GlobalSelection::PlayerDeck->deckName);
        return Player() + " " + TextOf("DeckPicker/Name");
    }
    void Revisit() {
        // The way out and back in goes through the buttons, with a second for each change of
        // scene.
        game->Tap("BackButton");
        game->Wait(1);
        game->Tap("PlayButton");
        game->Wait(1);
    }
};

TEST_F(LeagueSelectionTest, TrophiesUnlockLeaguesForGoodAndAFeeOutOfReachGreysTheCard) {
    Record<UserProfileData>().trophies = League("beach")->TrophiesToUnlock();
    // The trophies are exactly enough for the beach and the coins one short of its fee, so the
    // league is open but cannot be paid for.
    SetCoins(League("beach")->EntryFee() - 1);
    Open("OlderLeagues");

    EXPECT_TRUE(CanPress("League_1/Unlocked/EnterButton"));
    EXPECT_FALSE(CanPress("League_2/Unlocked/EnterButton"));
    // The grey look is a material on the banner, and a card that can be entered has none.
    EXPECT_EQ(Showing("League_1/Banner").Require<engine::Image>().material, nullptr);
    EXPECT_NE(Showing("League_2/Banner").Require<engine::Image>().material, nullptr);
    EXPECT_EQ(TextOf("League_2/Unlocked/Progress/Count"), League("beach")->GetLeagueTrophyProgressString(true));
    EXPECT_EQ(TextOf("League_3/Locked/Requirement/Label"), std::to_string(League("rooftop")->TrophiesToUnlock()));

    // On a later visit the card is not greyed, but still lets nobody in without the fee.
    Revisit();
    game->Tap("League_2/Unlocked/EnterButton");
    game->Wait(2);
    EXPECT_EQ(Scenes::ActiveName(), "OlderLeagues");
    EXPECT_EQ(Coins(), League("beach")->EntryFee() - 1);

    // The game has to end before the test opens the store itself.
    game.reset();
    // The unlocked league is kept by its ID, and the locked one must not get in with it.
    EXPECT_THAT(Stored("UserProfileData"), testing::HasSubstr(League("beach")->ID()));
    EXPECT_THAT(Stored("UserProfileData"), testing::Not(testing::HasSubstr(League("rooftop")->ID())));
}

TEST_F(LeagueSelectionTest, ALeagueMatchCostsOneFeeAndPaysItsReward) {
    const auto beach = League("beach");
    Record<UserProfileData>().trophies = beach->TrophiesToUnlock();
    SetCoins(500);
    Open("OlderLeagues");

    // Twice before the wallet answers, and again while the match is loading.
    const engine::Ref<engine::Button> enter = Showing("League_2/Unlocked/EnterButton").Require<engine::Button>();
    // Raising the click directly fits both presses into one frame, before the wallet can have
    // answered the first.
    enter->onClick.Raise();
    enter->onClick.Raise();
    game->Until([] { return GlobalSelection::SelectedLeague != nullptr; }, "the entry");
    enter->onClick.Raise();
    game->Until([] { return Scenes::ActiveName() == "Gameplay"; }, "the match");
    game->Wait(1);
    // Three presses have to cost one fee.
    EXPECT_EQ(Coins(), 500 - beach->EntryFee());
    EXPECT_EQ(GlobalSelection::SelectedLeague, beach);

    bool isOver = false;
    GameEvents::MatchEnd.Add(this, [&] { isOver = true; });
    game->Wait(60);
    game->Until([&] { return isOver; }, "the end of the match");
    game->Wait(5);
    EXPECT_EQ(Coins(), 500 - beach->EntryFee() + beach->MatchReward()) << "a player who does nothing wins no prize";
}

TEST_F(LeagueSelectionTest, ASecondVisitShowsOneSetOfCardsThatWorks) {
    Open("OlderLeagues");
    Revisit();

    std::vector<std::string> names;
    for (const engine::Object* card : Showing("LeagueCards").Children()) names.push_back(card->Name());
    // The whole list is compared, so a second set of cards from the second visit would show up
    // here.
    EXPECT_THAT(names, ElementsAre("League_1", "League_2", "League_3"));
    game->Tap("EnterButton");
    game->Wait(0.2f);
    // The plain button name finds the first card, whose league is the street.
    EXPECT_EQ(GlobalSelection::SelectedLeague, League("street"));
}

TEST_F(LeagueSelectionTest, ThePickersWalkTheSavedCharactersAndTheirDecksInSlotOrder) {
    // The whole map is replaced, which leaves volt as a character with an entry but no decks.
    Record<UserDeckBuildData>().customCharacterDecks = {{"volt", {}}};
    // The slots are filled as 4, 0, 2 and have to be walked as 0, 2, 4, which gives a, b, c with
    // the empty slots skipped.
    SaveDeck("flint", 4, "c");
    SaveDeck("flint", 0, "a");
    SaveDeck("flint", 2, "b");
    SaveDeck("tempo", 1, "only");
    Open("OlderLeagues");
    Revisit();
    EXPECT_EQ(Picked(), "flint a");
    EXPECT_FALSE(CanPress("CharacterPicker/Previous") || CanPress("DeckPicker/Previous"));

    // Each row is an arrow, what its tap picks, and whether the same arrow can be pressed once
    // more. The second tap reaches c, the last deck, so Next stops there. A change of character
    // begins at its first deck, and volt, who has none, gets the Starter deck.
    const std::tuple<const char*, const char*, bool> taps[] = {
        {"DeckPicker/Next", "flint b", true},
        {"DeckPicker/Next", "flint c", false},
        {"DeckPicker/Previous", "flint b", true},
        {"CharacterPicker/Next", "tempo only", true},
        {"CharacterPicker/Next", "volt Starter", false},
        {"CharacterPicker/Previous", "tempo only", true},
    };
    for (const auto& [arrow, picked, goesOn] : taps) {
        game->Tap(arrow);
        EXPECT_EQ(Picked(), picked);
        EXPECT_EQ(CanPress(arrow), goesOn) << picked;
    }
    // tempo has a single deck, so there is nowhere to go in either direction.
    EXPECT_FALSE(CanPress("DeckPicker/Previous") || CanPress("DeckPicker/Next"));
}

TEST_F(LeagueSelectionTest, TheDeckBuildersEntriesSelectNobodyAndNoEntryMeansTheFallbackDeck) {
    const auto handedOver = GlobalSelection::PlayerDeck;
    Open("OlderLeagues");
    // The call goes past the arrow's button, and the deck handed over before the scene opened
    // still has to survive it.
    Scenes::FindFirst<LeagueSelectionManager>()->NextDeck();
    EXPECT_EQ(GlobalSelection::PlayerDeck, handedOver);

    Record<UserDeckBuildData>().customCharacterDecks.clear();
    Revisit();
    // With no entries left, the screen falls back to a character and the Starter deck instead of
    // leaving the selection empty.
    EXPECT_EQ(Picked(), "comet Starter");
}

using DamagedLeagueRecordTest = test::WholeGameTest;

// The record has to be damaged before the game loads it, so this builds on the plain fixture,
// which has not started anything yet.
TEST_F(DamagedLeagueRecordTest, LeavesItsHalfOfTheScreenUnset) {
    SetUpReturningPlayer();
    // A lone opening brace is not complete JSON, so the record cannot be read.
    Store("UserDeckBuildData", "{");
    Start().Wait(1);
    Scenes::Load("OlderLeagues");
    game->Wait(1);

    // Taking the errors also empties the list, without which the expected one would fail the test
    // at its end.
    EXPECT_THAT(TakeErrors(),
                testing::Contains("[LeagueSelectionManager/Start] Unable to initialize UserDeckBuildData"));
    // The leagues do not depend on the damaged record and still appear, while the pickers stay
    // hidden.
    EXPECT_TRUE(Shows("League_1"));
    EXPECT_FALSE(Shows("DeckPicker/Next"));
}

}  // namespace
