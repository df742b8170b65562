/*
 * Keeps the campaign's difficulty and the shop's prices within bounds. The first two tests play
 * simulated matches and compare win rates in percent, so their limits have to allow for the error
 * of a sample of kMatches. The last one plays nothing and compares prices with the gold for a
 * match.
 */
#include <algorithm>
#include <map>

#include "game/Rewards/RewardsScriptable.h"
#include "game/Store/RandomCardPriceScriptable.h"
#include "match/Campaign/Bot.h"
#include "match/Characters/PlayableCharacter.h"
#include "tests/app/content/ContentTest.h"
#include "tests/balance/Simulation.h"

namespace {

using namespace testing;

/// Good to about three points. `build/balance` prints the whole table.
constexpr int kMatches = 1000;

using BalanceTest = test::ContentTest;

TEST_F(BalanceTest, TheStarterDeckWinsMostlyAtFirstAndLessWithEachChapter) {
    std::map<int, std::vector<double>> chapters;
    // Starts at 100 so that the final check fails if the campaign has no boss.
    double againstLastBoss = 100;
    for (const balance::Rival& rival : balance::CampaignRivals()) {
        const double rate = balance::WinRate(balance::StarterDeck(), *rival.bot, kMatches);
        if (rival.isBoss) {
            // Compares with the rates gathered so far, so CampaignRivals has to list a chapter's
            // boss after its other rivals. The boss's own rate stays out of the chapter's list and
            // thus out of the limits below.
            EXPECT_THAT(chapters[rival.chapter], Each(Gt(rate))) << rival.bot->Name() << " is too easy for a boss";
            againstLastBoss = rate;
        } else {
            chapters[rival.chapter].push_back(rate);
        }
    }

    EXPECT_THAT(chapters[0], Each(AllOf(Ge(70), Le(90))));
    for (int chapter = 1; chapter < std::ssize(chapters); ++chapter) {
        // The best rate of a chapter must lie below the worst of the one before. After 72, 80 and
        // 85, a rate of 74 fails although it is below the average.
        EXPECT_THAT(chapters[chapter], Each(Lt(std::ranges::min(chapters[chapter - 1])))) << "Chapter " << chapter + 1;
    }
    EXPECT_LT(againstLastBoss, 45);
}

TEST_F(BalanceTest, SomeDeckBeatsEveryBot) {
    for (const balance::Rival& rival : balance::CampaignRivals()) {
        const auto beatsIt = [&](const balance::Deck& deck) {
            // At 55 the margin over an even match is wider than the error of about three points,
            // so a lucky sample hardly passes for a win.
            return balance::WinRate(deck, *rival.bot, kMatches) >= 55;
        };
        EXPECT_TRUE(std::ranges::any_of(balance::Builds(), beatsIt)) << rival.bot->Name();
    }
}

TEST_F(BalanceTest, AnEarlyWinBuysACardAndACharacterTakesSeveral) {
    const int win = engine::Assets::Load<RewardsScriptable>("campaign/rewards")->GoldPerMatch();
    const std::vector<int>& prices = engine::Assets::Load<RandomCardPriceScriptable>("store/prices")->zadadPrices;
    // `at` throws if the list has fewer than five prices.
    for (int purchase = 0; purchase < 5; ++purchase) EXPECT_LE(prices.at(purchase), win);

    for (const auto& character : All<PlayableCharacter>()) {
        if (character->unlockedByDefault) continue;
        // Nothing in the game pays gems.
        EXPECT_EQ(character->characterPrice.currency, CurrencyType::SC) << character->Name();
        EXPECT_GE(character->characterPrice.price, 3 * win) << character->Name();
    }
}

}  // namespace
