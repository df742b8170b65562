/*
 * Runs purchases in the whole game and checks that payment and goods are kept together or not at
 * all. The goods change two records besides the wallet, so a half-finished purchase shows up as a
 * mismatch between coins, trophies and new unlocks. Tests start from a balance of 100.
 */
#include "game/SaveData/Transaction.h"

#include "engine/scene/Scenes.h"
#include "game/SaveData/PlayerRecords.h"
#include "tests/game/WholeGameTest.h"

namespace {

using namespace testing;

class Transactions : public test::WholeGameTest {
protected:
    /// The goods touch both records.
    static engine::Task<bool> Buy(int price) {
        return Transaction::Buy(CurrencyType::SC, price, [](UserProfileData& profile, UserDeckBuildData& decks) {
            ++profile.trophies;
            decks.newUnlocks.emplace_back();
        });
    }
    // Steps the game until the purchase is done. Result rethrows what the goods threw, which the
    // last test needs.
    bool Outcome(const engine::Task<bool>& purchase) {
        game->Until([&] { return purchase.IsCompleted(); }, "the purchase");
        return purchase.Result();
    }
    static std::tuple<int, int, int> CoinsAndGoods() {
        return {Coins(), Record<UserProfileData>().trophies, std::ssize(Record<UserDeckBuildData>().newUnlocks)};
    }
};

TEST_F(Transactions, APurchaseKilledAtAnyFrameIsKeptWholeOrNotAtAll) {
    KillAtEveryFrame([&] { Start("Menu"); }, [] { Buy(30); },
                     [&] {
                         Start("Menu");
                         // Either nothing happened or 30 coins bought both goods. A mix such as
                         // 70, 1, 0 would mean the kill split the purchase.
                         EXPECT_THAT(CoinsAndGoods(), AnyOf(FieldsAre(100, 0, 0), FieldsAre(70, 1, 1)));
                         return Coins() == 70;
                     });
}

TEST_F(Transactions, OneRunsAtATimeOnTheCurrentBalanceAndOutlivesItsScene) {
    Start("Menu");
    const auto first = Buy(40);
    // Refused although 100 coins would cover both, because the first purchase is still running.
    EXPECT_FALSE(Outcome(Buy(40)));
    engine::Scenes::Load("Menu");
    EXPECT_TRUE(Outcome(first));
    // The first purchase left 60 coins, so 61 is too much and exactly 60, further down, is
    // allowed.
    EXPECT_FALSE(Outcome(Buy(61)));
    EXPECT_FALSE(Outcome(Buy(-5)));
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << "the wallet's refusal";
    EXPECT_TRUE(Outcome(Buy(60)));
    EXPECT_THAT(CoinsAndGoods(), FieldsAre(0, 2, 2));
}

TEST_F(Transactions, GoodsThatCannotBeGrantedWholeAreTakenBackAndRefunded) {
    Start("Menu");
    // Throws after changing both records, so both changes have to be undone.
    const auto failing = [](UserProfileData& profile, UserDeckBuildData& decks) {
        ++profile.trophies;
        decks.newUnlocks.emplace_back();
        throw std::runtime_error("out of stock");
    };
    EXPECT_THROW(Outcome(Transaction::Buy(CurrencyType::SC, 30, failing)), std::runtime_error);
    EXPECT_THAT(CoinsAndGoods(), FieldsAre(100, 0, 0));
    // Spending the full 100 proves the refund and that a failed purchase does not block the next
    // one.
    EXPECT_TRUE(Outcome(Buy(100)));
}

}  // namespace
