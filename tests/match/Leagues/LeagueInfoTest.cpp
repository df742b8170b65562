/*
 * Checks a league's match reward and its trophy progress, as text and as a fraction, before and
 * after a profile exists.
 */
#include "match/Leagues/LeagueInfo.h"

#include "core/DataManagement/DataManager.h"
#include "core/PlayePrefs/PlayerPrefsController.h"
#include "game/SaveData/UserProfileData.h"
#include "tests/match/MatchTest.h"

namespace {

using League = test::MatchTest;

TEST_F(League, ShowsTheProfilesTrophiesOverItsMaximum) {
    const auto league = Author<LeagueInfo>(R"(<LeagueInfo _entryFee="40" _matchReward="1" _maximumTrophies="100"/>)");
    EXPECT_EQ(league->MatchReward(), 80);
    EXPECT_EQ(league->GetLeagueTrophyProgressString(false), "0/100");

    DataManager::InitializeDataManager(std::make_shared<PlayerPrefsController>());
    Await(DataManager::EnsureData<UserProfileData>())->trophies = 150;
    EXPECT_EQ(league->GetLeagueTrophyProgressString(false), "150/100");
    // Passing true caps 150 trophies at the maximum of 100; the fraction below stays uncapped.
    EXPECT_EQ(league->GetLeagueTrophyProgressString(true), "100/100");
    EXPECT_EQ(league->GetLeagueTrophyProgressFloat(), 1.5f);
    // With no maximum set, the answer is 0 and not a division by zero.
    EXPECT_EQ(Author<LeagueInfo>("<LeagueInfo/>")->GetLeagueTrophyProgressFloat(), 0);
}

}  // namespace
