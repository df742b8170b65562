/*
 * Plays the card store in the running menu: coins buy a randomly drawn card, and a pack opens to
 * reveal it. Every test goes through OpenStore first, which starts the menu, takes hold of the
 * loaded price asset and notes how many cards the player has already. The tests then change that
 * asset, the wallet or the player's records in memory and read the outcome from the screen and
 * from those same records. A change to something shown on the button, such as the price, needs
 * ComeBack before it appears.
 */
#include "core/Currency/Currency.h"
#include "core/PlayePrefs/PlayerPrefsController.h"
#include "engine/base/Random.h"
#include "engine/data/Assets.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Settings.h"
#include "engine/ui/controls/Button.h"
#include "engine/world/effects/SpriteRenderer.h"
#include "game/OpenCardPackage/OpenPackageController.h"
#include "game/OpenCardPackage/OpenPackageScreen.h"
#include "game/Store/RandomCardPriceScriptable.h"
#include "kestrin/UIState/UIState.h"
#include "kestrin/UIState/UIStateController.h"
#include "match/UI/Cards/CardDisplay.h"
#include "tests/game/UI/DeckScreensTest.h"

namespace {

using namespace engine;
using namespace testing;
using namespace _Project::Screens::OpenCardPackage;

// Writing under this key changes the stored balance without going through the wallet.
const std::string kStoredCoins = PlayerPrefsController::CURRENCY_STORAGE_PREFIX + std::string("SC");

class CardStore : public test::DeckScreensTest {
protected:
    using Stock = std::vector<std::pair<std::string, int>>;

    static std::shared_ptr<RandomCardPriceScriptable> Shelf() {
        return Assets::Load<RandomCardPriceScriptable>("store/prices");
    }
    // Needs OpenStore first, since shelf is null until then. Order, zero weights and repeated
    // names are kept as given, because the draw depends on them.
    void Restock(const Stock& stock) {
        shelf->weightsList.clear();
        for (const auto& [name, weight] : stock)
            shelf->weightsList.push_back({Assets::Load<CardScriptable>("cards/" + name), weight});
    }
    void OpenStore() {
        StartMenu();
        shelf = Shelf();
        // Taken before anything is bought, so that Bought can tell new cards from those the player
        // started with.
        startingCards = Record<UserDeckBuildData>().unlockedCards.size();
    }
    // Loads the menu scene again, so that the store is built anew from the current prices, counts
    // and coins.
    void ComeBack() {
        Scenes::Load("Menu");
        game->Wait(0.6f);
    }
    // CollectButton serves as the sign that the pack has finished opening. The way out taken here
    // is the back button; other tests leave by CollectButton.
    void BuyAndLeave() {
        game->Tap("BuyCardButton");
        game->Until("CollectButton");
        game->Tap("PackBackButton");
        game->Wait(0.6f);
    }
    // Relies on purchases being appended: everything after the first startingCards entries is new,
    // in the order of buying. The list must never be shorter than startingCards.
    Names Bought() const {
        const CardList& cards = Record<UserDeckBuildData>().unlockedCards;
        return NamesOf({cards.begin() + startingCards, cards.end()});
    }
    static std::string Price() { return TextOf("BuyCardButton/Price"); }
    // Returns a reference, so a test can also plant a count of its own.
    static int& Purchases() { return Record<UserProfileData>().randomPurchaseIndex; }

    std::shared_ptr<RandomCardPriceScriptable> shelf;
    std::size_t startingCards = 0;
};

TEST_F(CardStore, ThePriceClimbsItsLadderAndTheLastStepRepeats) {
    OpenStore();
    shelf->zadadPrices = {100, 200, 300};
    // The four purchases cost 100 + 200 + 300 + 300 = 900, which the starting 100 coins would not
    // cover.
    Give(CurrencyType::SC, 1100);
    ComeBack();
    // The stored count is the index of the next price. After the third purchase it is 3, one past
    // the end, so the price stays at 300 and the count stays at 3.
    for (const auto& [price, storedCount] : {std::pair{100, 1}, {200, 2}, {300, 3}, {300, 3}}) {
        const int before = Coins();
        EXPECT_EQ(Price(), std::to_string(price));
        BuyAndLeave();
        EXPECT_EQ(before - Coins(), price);
        EXPECT_EQ(Purchases(), storedCount);
    }
    EXPECT_THAT(Bought(), SizeIs(4));
}

TEST_F(CardStore, AStoredCountOffTheLadderTakesTheNearestStep) {
    OpenStore();
    shelf->zadadPrices = {10, 20, 30};
    // The count is brought into range before it is raised: -1 and INT_MIN act as 0 and become 1,
    // while INT_MAX acts as 2 and becomes 3. Adding one to INT_MAX first would overflow.
    for (const auto& [stored, price, after] : {std::tuple{-1, 10, 1}, {INT_MIN, 10, 1}, {1, 20, 2}, {INT_MAX, 30, 3}}) {
        SCOPED_TRACE(stored);
        Purchases() = stored;
        ComeBack();
        EXPECT_EQ(Price(), std::to_string(price));
        BuyAndLeave();
        EXPECT_EQ(Purchases(), after);
    }
    // The player starts with 100 coins, and 100 - 10 - 10 - 20 - 30 leaves 30.
    EXPECT_EQ(Coins(), 30);
}

TEST_F(CardStore, TheDrawIncludesBothEndsAndPassesOverUnlockedCards) {
    // The player already has toe-taps, so its 90 does not count and the weights add up to 10.
    // Draws 0 to 5 give heckle and 6 to 10 give scorpion; juggler, with no weight, adds no range
    // of its own.
    const Stock fiveNoneFive{{"toe-taps", 90}, {"heckle", 5}, {"juggler", 0}, {"scorpion", 5}};
    // The running totals are 2, 5 and 9, so juggler answers to 3 to 5 and the second heckle entry
    // to 6 to 9. Repeated names are not merged.
    const Stock listedTwice{{"heckle", 2}, {"juggler", 3}, {"heckle", 4}};
    // Here highest is the sum of the weights of the cards still locked, and drawn is the number
    // that the random source returns. When all weights are 0 the only draw is 0, and the first
    // card listed wins.
    const struct {
        Stock stock;
        int highest;
        int drawn;
        std::string card;
    } cases[] = {
        {fiveNoneFive, 10, 0, "heckle"},
        {fiveNoneFive, 10, 5, "heckle"},
        {fiveNoneFive, 10, 6, "scorpion"},
        {fiveNoneFive, 10, 10, "scorpion"},
        {listedTwice, 9, 5, "juggler"},
        {listedTwice, 9, 6, "heckle"},
        {{{"juggler", 0}, {"heckle", 0}}, 0, 0, "juggler"},
    };
    OpenStore();
    Give(CurrencyType::SC, 1000);
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        Restock(test.stock);
        // Locks the card of the case before again; otherwise the draw would pass over it and the
        // totals would not match.
        Record<UserDeckBuildData>().unlockedCards.resize(startingCards);
        // The upper bound that the store passes is exclusive, hence highest + 1 for a draw that
        // can reach highest itself.
        Random::SetSource([&](int min, int max) {
            EXPECT_THAT(std::pair(min, max), Pair(0, test.highest + 1));
            return test.drawn;
        });
        BuyAndLeave();
        // The source refers to this round's test case, so it is removed before the round ends.
        Random::SetSource({});
        EXPECT_THAT(Bought(), ElementsAre(test.card));
    }
}

TEST_F(CardStore, ItJudgesAndSoundsByTheBalanceOfTheMoment) {
    OpenStore();
    // Leaves 49 of the 100 coins, one short of the first price of 50. The store was built while
    // the player could still afford the card.
    Currency::SubtractCurrency(CurrencyType::SC, 51);
    Go("BuyCardButton");
    EXPECT_THAT(std::tuple(Coins(), Bought(), Shows("PackOpening")), FieldsAre(49, IsEmpty(), false));
    // Gives the sound of the first refusal time to end, so that only the next tap's sound is
    // counted.
    game->Wait(2);
    game->Tap("BuyCardButton");
    EXPECT_THAT(std::pair(Playing("denied"), Playing("purchase")), Pair(1, 0));

    // Now the other way round: the store is built at 49 coins, and the missing coin arrives while
    // it is open.
    ComeBack();
    Give(CurrencyType::SC, 1);
    game->Wait(2);
    game->Tap("BuyCardButton");
    EXPECT_THAT(std::pair(Playing("denied"), Playing("purchase")), Pair(0, 1));
    game->Until("PackOpening");
    EXPECT_THAT(std::tuple(Coins(), Bought()), FieldsAre(0, SizeIs(1)));
}

TEST_F(CardStore, ADoubleTapBuysOneCardHoweverItIsTimed) {
    OpenStore();
    Give(CurrencyType::SC, 5000);
    const Button& button = Showing("BuyCardButton").Require<Button>();
    // The second click follows the first by 1 to 20 frames, one distance per round. Each round
    // must add exactly one card, so the total is gap + 1.
    for (int gap = 0; gap < 20; ++gap) {
        BeginTap("BuyCardButton");
        game->Step(1 + gap);
        // Past the pointer, which needs frames of its own and is shut out once the pack covers the button.
        button.onClick.Raise();
        game->Until("CollectButton");
        Go("CollectButton");
        ASSERT_THAT(Bought(), SizeIs(gap + 1)) << gap << " frames apart";
    }
}

TEST_F(CardStore, ARefusedChargeGrantsNothingAndTheStoreStaysOpen) {
    OpenStore();
    // The wallet's mirror still says 100, so only its service can refuse.
    Settings::SetInt(kStoredCoins, 0);
    Go("BuyCardButton");
    TakeErrors();
    EXPECT_THAT(std::tuple(Bought(), Purchases(), Shows("PackOpening")), FieldsAre(IsEmpty(), 0, false));

    // With the stored balance back in step with the wallet's, the same open store must sell again
    // without a reload.
    Settings::SetInt(kStoredCoins, 100);
    BuyAndLeave();
    EXPECT_THAT(Bought(), SizeIs(1));
}

// Coins, purchase count and card must change together. After the restart either 100 coins, count 0
// and no card are found, or 50 coins, count 1 and the card.
TEST_F(CardStore, APurchaseKilledAtAnyFrameIsKeptWholeOrNotAtAll) {
    const auto approach = [&] {
        OpenStore();
        // With a single card on the shelf the draw has one possible result, so the check can ask
        // for heckle by name.
        Restock({{"heckle", 1}});
    };
    const auto buyAndCollect = [&] {
        game->Tap("BuyCardButton");
        game->Until("CollectButton");
        Go("CollectButton");
    };
    KillAtEveryFrame(approach, buyAndCollect, [&] {
        StartMenu();
        const bool hasCard = Record<UserDeckBuildData>().HasUnlocked(*Assets::Load<CardScriptable>("cards/heckle"));
        EXPECT_THAT(std::tuple(Coins(), Purchases(), hasCard), AnyOf(FieldsAre(100, 0, false), FieldsAre(50, 1, true)));
        return hasCard;
    });
}

TEST_F(CardStore, TheOfferGoesWithTheLastCardAndStaysAway) {
    OpenStore();
    Restock({{"heckle", 1}, {"juggler", 1}});
    BuyAndLeave();
    EXPECT_TRUE(Shows("Offer"));
    BuyAndLeave();
    EXPECT_THAT(Bought(), UnorderedElementsAre("heckle", "juggler"));
    EXPECT_FALSE(Shows("Offer"));
    // The first check saw the offer vanish after the purchase; this one sees a newly built store
    // work it out from the unlocked cards.
    ComeBack();
    EXPECT_FALSE(Shows("Offer"));
    EXPECT_TRUE(Shows("SoldOut"));
}

TEST_F(CardStore, EachPackIsAFreshOneThatRevealsTheCardBought) {
    OpenStore();
    for (int pack = 0; pack < 2; ++pack) {
        game->Tap("BuyCardButton");
        game->Wait(2);
        EXPECT_FALSE(Shows("Prize")) << "before the pack has opened";
        game->Until("CollectButton");
        // Comparing with the purchase of the same round catches a second pack that still shows the
        // first one's card.
        EXPECT_THAT(NamesOf({Showing("Prize/Card").Require<CardDisplay>().CurrentCard()}),
                    ElementsAre(Bought().at(pack)));
        EXPECT_THAT(Scenes::FindAll<OpenPackageController>(), SizeIs(1));
        Go("CollectButton");
        EXPECT_THAT(Scenes::FindAll<OpenPackageController>(), IsEmpty());
    }
}

TEST_F(CardStore, NothingLeadsAwayFromThePackUntilItsCardIsShown) {
    OpenStore();
    game->Tap("BuyCardButton");
    game->Until("PackOpening");
    // The prize is inactive until the pack opens, so a plain search would not find it yet.
    const CardDisplay& prize = Scenes::Find("Prize/Card", Include::Inactive)->Require<CardDisplay>();
    int frames = 0;
    for (; !prize.CurrentCard(); ++frames) {
        ASSERT_THAT(Pressable(), IsEmpty()) << frames << " frames into the opening";
        game->Step();
    }
    // Keeps the loop above from passing without having checked a real stretch of the opening.
    EXPECT_GT(frames, 60);
    game->Until([] { return Pressable().size() == 2; }, "the ways out");
    EXPECT_THAT(Pressable(), UnorderedElementsAre("PackBackButton", "CollectButton"));
}

TEST_F(CardStore, LeavingEarlyKeepsTheCardAndNeverRevealsIt) {
    OpenStore();
    game->Tap("BuyCardButton");
    game->Until("PackOpening");
    // Nothing on the screen leaves this early, but the screen still goes when another state takes its place.
    Kestrin::UIStateController::Service->SetState(Assets::Load<Kestrin::UIState>("states/MainMenu"), true);
    // Leaves time for a reveal that is still pending to happen, which the null card below would
    // then disprove.
    game->Wait(4);
    EXPECT_FALSE(Shows("PackOpening"));
    EXPECT_THAT(Bought(), SizeIs(1));
    EXPECT_THAT(Scenes::FindAll<OpenPackageController>(Include::Inactive), IsEmpty());
    EXPECT_EQ(Scenes::Find("Prize/Card", Include::Inactive)->Require<CardDisplay>().CurrentCard(), nullptr);
}

TEST_F(CardStore, ThePackGlowsWithItsHaloOnACopyOfTheMaterial) {
    OpenStore();
    const auto sprite = [](const char* path) -> SpriteRenderer& {
        return Scenes::Find(path)->Require<SpriteRenderer>();
    };
    // Returns the colour by value, read from whatever material the wrapper has at the moment of
    // the call.
    const auto glow = [&] { return sprite("Pack/Wrapper").material->glowColor; };
    game->Tap("BuyCardButton");
    game->Until([] { return Scenes::Find("Stage/Halo"); }, "the pack");
    game->Until([&] { return sprite("Stage/Halo").color.a > 0.2f; }, "the halo");
    // Read before the step, because the pack takes over the alpha that the halo had when the frame
    // began.
    const float halo = sprite("Stage/Halo").color.a;
    game->Step();
    EXPECT_EQ(glow().a, halo);
    EXPECT_EQ(sprite("Pack/Tear").color, glow());
    // The asset itself keeps an alpha of 0, so the glow was written to the wrapper's own copy and
    // cannot leak into other users of the material.
    EXPECT_EQ(Assets::Load<Material>("store/glow")->glowColor.a, 0);

    // A hidden halo must count as no glow, whatever alpha its sprite still holds.
    Scenes::Find("Stage/Halo")->SetActive(false);
    game->Step();
    EXPECT_EQ(glow().a, 0);
}

}  // namespace
