/*
 * Forces headless matches to chosen results and compares the stored statistics record and the
 * labels of the statistics screen with what those results add up to. The last test covers prizes,
 * which unlock cards from a list that the player does not own yet. Types and the data manager are
 * set up in the fixture's constructor, before a scene, deck or record is loaded.
 */
#include "core/DataManagement/DataManager.h"
#include "core/PlayePrefs/PlayerPrefsController.h"
#include "engine/data/Assets.h"
#include "engine/store/Settings.h"
#include "engine/text/Label.h"
#include "game/Rewards/EndgameRewards.h"
#include "game/SaveData/UserDeckBuildData.h"
#include "game/SaveData/UserStatsData.h"
#include "game/Types.h"
#include "match/Cards/CardScriptable.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessMatch.h"

namespace {

using namespace engine;
using namespace testing;
using enum MatchWinner;

class StatisticsAndPrizes : public test::EngineTest {
protected:
    StatisticsAndPrizes() {
        test::HeadlessMatch::RegisterTypes();
        game::RegisterTypes();
        DataManager::InitializeDataManager(std::make_shared<PlayerPrefsController>());
    }

    // Reloads the screen on every call, so the lines show the figures at that moment. They come in
    // the order of the labels under "Figures".
    std::vector<std::string> OpenStatistics() const {
        LoadScene(R"(<Object name="Statistics" template="screens/statistics"/>)");
        Wait(0.5f);
        std::vector<std::string> lines;
        for (const auto& label : Find("Figures").GetAllInChildren<Label>()) lines.push_back(label->Text());
        return lines;
    }

    /// Answers the player's score.
    int Play(MatchWinner winner, int rounds = 0) const {
        test::HeadlessMatch match({starter, starter, Assets::Load<MatchSettingsScriptable>("campaign/match-settings")});
        for (int round = 0; round < rounds; ++round) {
            match.PlayLikeRival(PlayerType::Player);
            match.EndRound();
        }
        match.Match().ForceEndMatch(winner);
        Wait(0.2f);
        return match.Match().PlayerTotalScore();
    }

    std::shared_ptr<DeckScriptable> starter;
    // Runs after the constructor, so the deck type is registered by the time the asset is loaded.
    void SetUp() override { starter = Assets::Load<DeckScriptable>("decks/starter"); }
};

TEST_F(StatisticsAndPrizes, EachMatchCountsOnceAndOnlyWinsInARowMakeAStreak) {
    OpenStatistics();
    OpenStatistics();
    // Streaks here are 2, 3 and 1: the draw ends the first and the rival's win the second. With
    // the lost match below that makes 9 matches, 6 wins and a longest streak of 3. Having opened
    // the screen twice must not double the counts.
    for (const MatchWinner winner : {Player, Player, Draw, Player, Player, Player, Rival, Player}) Play(winner);
    // Played for two rounds to get a score above zero; a lost match still sets the highest score.
    const int record = Play(Rival, 2);
    ASSERT_GT(record, 0);

    EXPECT_EQ(Settings::GetString("UserStatsData"),
              fmt::format(R"({{"matches":9,"wins":6,"longestWinStreak":3,"highestScore":{}}})", record));
    Play(Player);
    EXPECT_THAT(OpenStatistics(), ElementsAre("Matches: 10", "Wins: 7", "Longest Win Streak: 3",
                                              fmt::format("Highest Score: {}", record)));
}

TEST_F(StatisticsAndPrizes, OnlyARestartInTheMiddleOfAMatchEndsTheStreak) {
    OpenStatistics();
    Play(Player);
    // Raised between matches, so the streak goes on from 1 to 2. The restart after MatchStart
    // below resets it, and the last win starts again at 1. Had it not reset, the longest streak
    // would be 3.
    GameEvents::LevelRestart.Raise();
    Play(Player);
    GameEvents::MatchStart.Raise(PlayerType::Player);
    GameEvents::LevelRestart.Raise();
    Play(Player);
    EXPECT_THAT(OpenStatistics(), Contains("Longest Win Streak: 2"));
}

TEST_F(StatisticsAndPrizes, UnreadableStatisticsAreNeitherShownNorOverwritten) {
    Settings::SetString("UserStatsData", "[");
    OpenStatistics();
    Play(Player);
    EXPECT_FALSE(Find("Figures").IsActive());
    EXPECT_EQ(Settings::GetString("UserStatsData"), "[");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("UserStatsData")));
}

TEST_F(StatisticsAndPrizes, APrizeIsTheNextCardsThatAreStillLocked) {
    LoadScene(R"(<Object name="Prize"><EndgameRewards unlockFromList="2" unlockInOrder="true"/></Object>)");
    auto& prize = Find("Prize").Require<EndgameRewards>();
    const CardList& cards = starter->cards;
    prize.unlockableCardsDeck = std::make_shared<DeckScriptable>();
    // With cards[1] already owned and cards[0] listed twice, a prize of two has to skip both
    // repeats and reach cards[2].
    prize.unlockableCardsDeck->cards = {cards[0], cards[1], cards[0], cards[2], cards[3]};
    const auto decks = Await(DataManager::EnsureData<UserDeckBuildData>());
    decks->Unlock(cards[1]);

    int updates = 0;
    Await(prize.UnlockRewards(Draw, false, [&] { ++updates; }));
    EXPECT_THAT(decks->unlockedCards, SizeIs(1));
    Await(prize.UnlockRewards(Rival, true, [&] { ++updates; }));
    EXPECT_THAT(decks->unlockedCards, ElementsAre(cards[1], cards[0], cards[2]));
    // One locked card is left, so this prize gives cards[3] alone. The call returns nothing to
    // await, hence the wait.
    prize.OnMatchEnd(Player);
    Wait(0.2f);

    EXPECT_EQ(updates, 2);
    // Reads the record anew from the store. cards[1] is absent because it was unlocked directly
    // and not as a prize.
    EXPECT_THAT(Await(DataManager::Load<UserDeckBuildData>(true))->newUnlocks,
                ElementsAre(cards[0]->baseID(), cards[2]->baseID(), cards[3]->baseID()));
}

}  // namespace
