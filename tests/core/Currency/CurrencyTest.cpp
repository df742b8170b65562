/*
 * Runs the currency service against a real settings-based back end and compares three views of the
 * wallet: the balances it answers, the stored integers and the updates it raises. Start has to
 * seed the settings before it initializes the service, because the first read takes its balances
 * from there. Requests made earlier stay pending. Changes are refused at two levels, by the
 * service and by the back end, and the tests tell them apart by the logged message.
 */
#include "core/Currency/Currency.h"

#include <climits>

#include "core/Events/GameEvents.h"
#include "core/PlayePrefs/PlayerPrefsController.h"
#include "engine/store/Settings.h"
#include "engine/text/Label.h"
#include "tests/core/CoreTest.h"

namespace {

using namespace engine;
using enum CurrencyType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CurrencyTest : public CoreTest {
protected:
    CurrencyTest() {
        // Records each update as one line, with the sign always written: adding 10 to 100 gives
        // "SC +10 = 110".
        GameEvents::Currency::OnCurrencyUpdate.Add(this, [this](const auto& update) {
            updates.push_back(
                fmt::format("{} {:+} = {}", EnumName(update.type), update.updateAmount, update.currentTotal));
        });
    }

    void Start(int coins, int gems = 0) const {
        Settings::SetInt("Currency_SC", coins);
        Settings::SetInt("Currency_HC", gems);
        Await(Currency::InitializeCurrency(backend));
    }

    // Looks at both the balances the service holds and the stored ones, so a change that reached
    // only one of them is noticed.
    static void ExpectBalances(int coins, int gems) {
        EXPECT_THAT(Await(Currency::GetAllCurrencies()), ElementsAre(std::pair(SC, coins), std::pair(HC, gems)));
        EXPECT_EQ(Settings::GetInt("Currency_SC"), coins);
        EXPECT_EQ(Settings::GetInt("Currency_HC"), gems);
    }

    // Kept by the fixture so that tests can also call it directly, past the service's own checks.
    const std::shared_ptr<PlayerPrefsController> backend = std::make_shared<PlayerPrefsController>();
    std::vector<std::string> updates;
};
using CurrencyThreadedTest = CurrencyTest;

TEST_F(CurrencyTest, NothingIsKnownOrChangedBeforeTheInitialRead) {
    const auto balance = Currency::GetCurrency(SC);
    const auto grant = Currency::AddCurrency(SC, 10);
    Step(5);
    // An unknown balance is not enough even for 0.
    EXPECT_FALSE(Currency::HasEnoughCurrency(SC, 0));
    EXPECT_FALSE(balance.IsCompleted() || grant.IsCompleted());

    Start(100);
    // Requests are served in the order they were made: the balance was asked for before the grant,
    // so it is 100 and not 110.
    EXPECT_EQ(Await(balance), 100);
    EXPECT_TRUE(Await(grant));
    EXPECT_TRUE(Currency::HasEnoughCurrency(Coins, 110));
    EXPECT_FALSE(Currency::HasEnoughCurrency(Coins, 111));
    // The initial read itself raises no update.
    EXPECT_THAT(updates, ElementsAre("SC +10 = 110"));
}

TEST_F(CurrencyTest, ARefusedChangeSaysWhyAndChangesNothing) {
    // Gems start at 2147483645, two below the largest int, so adding 3 is already too much.
    Start(30, INT_MAX - 2);
    constexpr auto kUnknown = static_cast<CurrencyType>(7);
    // Pairs each change with a part of the error it must log. Adding 5 gems shows the wrapped sum:
    // 2147483650 does not fit an int and appears as -2147483646.
    const std::pair<std::function<Task<bool>()>, const char*> cases[] = {
        {[] { return Currency::AddCurrency(SC, -1); }, "Adding currency SC value must be greater than 0. Value: -1"},
        {[] { return Currency::SubtractCurrency(SC, INT_MIN); }, "must be greater than 0. Value: -2147483648"},
        {[] { return Currency::SubtractCurrency(SC, 50); }, "cannot be smaller than 0. 30 + -50 = -20"},
        {[] { return Currency::AddCurrency(HC, 5); }, "operation: 2147483645 + 5 = -2147483646."},
        {[] { return Currency::AddCurrency(kUnknown, 5); }, "Invalid or Missing currency code: \"\""},
        {[] {
             // The gem could be added, but 30 - 31 is below zero, and one bad entry refuses the
             // whole batch.
             return Currency::ModifyCurrencies({{SC, -31}, {HC, 1}});
         },
         "cannot be smaller than 0."},
        {[] {
             // Here the coin is fine and the gems overflow by one; the coin must not be added
             // either.
             return Currency::ModifyCurrencies({{SC, 1}, {HC, 3}});
         },
         "Over/Underflow detected"},
        {[&] { return backend->ModifyCurrency("SC", -32); }, "Cannot have negative currency SC: -2"},
        {[&] { return backend->ModifyCurrency("HC", 3); }, "Cannot have negative currency HC: -2147483648"},
        {[&] {
             // The valid entry comes first, so the back end must not write it before it has
             // checked the second.
             return backend->ModifyCurrencies({{"HC", -5}, {"SC", -31}});
         },
         "Cannot have negative currency SC: -1"},
    };
    for (const auto& [change, reason] : cases) {
        EXPECT_FALSE(Await(change())) << reason;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
        // Each case relies on this, since the next one starts from the same balances.
        ExpectBalances(30, INT_MAX - 2);
    }
    // Zero is accepted with a warning but raises no update, unlike the negative amounts, which are
    // refused.
    EXPECT_TRUE(Await(Currency::AddCurrency(SC, 0)));
    EXPECT_THAT(TakeWarnings(), ElementsAre("[Currency/AddCurrency] Adding 0 to currency SC has no effect"));
    // A question about an unknown currency has no false to answer, so its task faults.
    EXPECT_THAT(FaultOf<std::out_of_range>(Currency::GetCurrency(kUnknown)), HasSubstr("no balance"));
    EXPECT_THAT(updates, IsEmpty());
}

TEST_F(CurrencyTest, OverlappingChangesAllCountAndCannotSpendTheSameCoinsTwice) {
    Start(100);
    Currency::AddCurrency(SC, 10);
    // Neither charge is awaited before the next is made. With 110 coins the first leaves 30, and
    // the second would leave -50.
    const auto first = Currency::SubtractCurrency(SC, 80);
    const auto second = Currency::SubtractCurrency(SC, 80);
    EXPECT_TRUE(Await(first));
    EXPECT_FALSE(Await(second));
    // This is the back end's wording and not the service's, so the second charge got past the
    // early check and was stopped where the balance is written.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot have negative currency")));
    EXPECT_TRUE(Await(Currency::ModifyCurrencies({{SC, -30}, {HC, 2}})));
    // Within the batch the gems are reported before the coins, although they were listed second.
    EXPECT_THAT(updates, ElementsAre("SC +10 = 110", "SC -80 = 30", "HC +2 = 2", "SC -30 = 0"));
    ExpectBalances(0, 2);
}

TEST_F(CurrencyTest, AChargeSucceedsEvenWhenAListenerThrows) {
    Start(100);
    GameEvents::Currency::OnCurrencyUpdate.Add(this, [] { throw std::runtime_error("listener"); });
    EXPECT_TRUE(Await(Currency::SubtractCurrency(SC, 25)));
    // The listener's exception is logged and does not reach the task, as the coins have been spent
    // by then.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("listener")));
    ExpectBalances(75, 0);
}

TEST_F(CurrencyTest, TheLabelCountsFromWhatItShowsAndCatchesUpAfterBeingHidden) {
    LoadScene(R"(<Object name="Coins"><Label/><CurrencyUI _currencyText="." _updateTimer="1"/></Object>)");
    const auto shown = [] { return std::stoi(Find("Coins").Require<Label>().Text()); };
    Start(100);
    Step(3);
    Currency::AddCurrency(HC, 5);
    Wait(0.5f);
    // A change of the other currency must not move this label.
    EXPECT_EQ(shown(), 100);

    Currency::AddCurrency(SC, 100);
    Wait(0.5f);
    // A count takes one second, so halfway from 100 to 200 the label is near 150.
    EXPECT_NEAR(shown(), 150, 3);
    Currency::SubtractCurrency(SC, 200);
    Wait(0.5f);
    // The new count starts at the 150 on display, so half a second later it is near 75. Counting
    // from the real balance of 200 would show about 100.
    EXPECT_NEAR(shown(), 75, 4);
    Wait(1);
    EXPECT_EQ(shown(), 0);

    Find("Coins").SetActive(false);
    Await(Currency::AddCurrency(SC, 40));
    Find("Coins").SetActive(true);
    // Read without a Step in between: becoming active shows the balance at once, with no count.
    EXPECT_EQ(shown(), 40);
}

TEST_F(CurrencyThreadedTest, TheMainThreadMayAskWhileTheWorkerFillsTheWallet) {
    // Lets the worker run freely beside the main thread, so the polling below really overlaps with
    // the first read.
    Worker::SetLockstep(false);
    Settings::SetInt("Currency_SC", 5);
    Currency::InitializeCurrency(backend);
    const auto grant = Currency::AddCurrency(SC, 1);
    while (!Currency::HasEnoughCurrency(SC, 6)) Step();
    EXPECT_TRUE(Await(grant));
    // Finishes what the worker still has to do while the fixture exists.
    Worker::Drain();
}

}  // namespace
