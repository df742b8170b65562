#include "core/Playfab/LocalBackendClient.h"
#include "core/Playfab/PlayfabController.h"
#include "engine/data/Assets.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/Store/RandomCardPriceScriptable.h"
#include "game/Store/RemoteRandomCardController.h"
#include "tests/game/UI/DeckScreensTest.h"

namespace {

using namespace engine;
using namespace testing;

class RemotePurchase : public test::DeckScreensTest {
protected:
    /// Local time in 2027, when February has 28 days.
    static auto At(int month, int day, int hour) {
        // tm_mon counts from 0 and tm_year from 1900, so 127 is 2027. With tm_isdst at -1, mktime
        // works out daylight saving itself.
        std::tm time{.tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = 127, .tm_isdst = -1};
        return std::chrono::system_clock::from_time_t(std::mktime(&time));
    }
    static CardPtr Card(const std::string& name) { return Assets::Load<CardScriptable>("cards/" + name); }

    void OpenStore() {
        StartMenu();
        const auto prices = std::make_shared<RandomCardPriceScriptable>();
        prices->resetHour = 6;
        // The purchase count picks the price: 0 gives 100x SC and 1 gives 5x HC. Counts past the
        // end keep the last price, as the cases with 4 show.
        prices->pricesList = {{CurrencyType::SC, 100}, {CurrencyType::HC, 5}};
        const auto deck = std::make_shared<DeckScriptable>();
        deck->cards = {Card("toe-taps"), Card("heckle")};
        Object& object = Object::Create("RemoteStore");
        price = &object.Add<Label>();
        store = &object.Add<RemoteRandomCardController>();
        store->Initialize(object.Add<Button>(), prices, *price, nullptr, deck);
    }
    // The client has to be set before the login starts. The extra frames let the handlers of the
    // login finish.
    void LogIn() {
        PlayfabController::SetClient(server);
        PlayfabController::InitializePlayfab();
        game->Until(&PlayfabController::IsLoggedIn, "the login");
        game->Step(10);
    }

    const std::shared_ptr<LocalBackendClient> server = std::make_shared<LocalBackendClient>();
    engine::Ref<RemoteRandomCardController> store;
    engine::Ref<Label> price;
};

TEST_F(RemotePurchase, TheCardIsStoredAndNothingHappensOnceNoneIsLocked) {
    InEarlierRun([&] {
        OpenStore();
        // Both calls succeed, but the count ends at 1: the second finds no locked card and changes
        // nothing.
        for (int purchase = 0; purchase < 2; ++purchase) {
            const Task<> bought = store->BuyRandomCard();
            game->Step(10);
            EXPECT_TRUE(bought.IsSuccessful());
        }
        EXPECT_EQ(price->Text(), "Price: 5x HC");
    });
    // A new start, so the values checked below come from the store and not from memory.
    StartMenu();
    EXPECT_THAT(NamesOf(Record<UserDeckBuildData>().unlockedCards),
                AllOf(Contains("heckle").Times(1), Contains("toe-taps").Times(1)));
    EXPECT_EQ(Record<UserProfileData>().randomPurchaseIndex, 1);
    // Still 100, although the first price was 100x SC: BuyRandomCard itself takes no payment.
    EXPECT_EQ(Coins(), 100);
}

TEST_F(RemotePurchase, ThePriceStartsOverOnlyWhenBothClocksHavePassedTheReset) {
    // The reset hour is 6. One clock at 5 keeps the count of 4, whichever clock it is, while
    // exactly 6 on both sets it to 0 and moves the day from 10 to 11. Day 0 stands for no reset
    // planned yet. Day 31 does not exist in February, so the 28th counts as reached and the next
    // reset falls on the 1st.
    const struct {
        const char* what;
        int resetDay;
        std::chrono::system_clock::time_point device, server;
        int count, nextDay;
        const char* price;
    } cases[] = {
        {"before the hour", 10, At(2, 10, 5), At(2, 10, 7), 4, 10, "Price: 5x HC"},
        {"the device alone is ahead", 10, At(2, 10, 7), At(2, 10, 5), 4, 10, "Price: 5x HC"},
        {"on the hour", 10, At(2, 10, 6), At(2, 10, 6), 0, 11, "Price: 100x SC"},
        {"no day yet", 0, At(2, 20, 7), At(2, 20, 7), 0, 21, "Price: 100x SC"},
        {"past the month's end", 31, At(2, 28, 7), At(2, 28, 7), 0, 1, "Price: 100x SC"},
    };
    OpenStore();
    LogIn();
    auto& profile = Record<UserProfileData>();
    for (const auto& test : cases) {
        profile.randomPurchaseIndex = 4;
        profile.randomPurchaseNextResetDay = test.resetDay;
        store->deviceClock = [time = test.device] { return time; };
        server->clock = [time = test.server] { return time; };
        // Raising the login event repeats the check with the new clocks, without logging in again.
        PlayfabController::OnPlayfabLogin.Raise("player");
        game->Step(10);
        EXPECT_THAT(std::tuple(profile.randomPurchaseIndex, profile.randomPurchaseNextResetDay, price->Text()),
                    FieldsAre(test.count, test.nextDay, test.price))
            << test.what;
    }
}

TEST_F(RemotePurchase, WithoutTheServersTimeNothingChanges) {
    OpenStore();
    // Set before the login, since the login is what triggers the request for the time.
    server->failing = {LocalBackendClient::Call::ReadServerTime};
    Record<UserProfileData>().randomPurchaseIndex = 4;
    // The message goes to standard output, so it is captured around the login.
    internal::CaptureStdout();
    LogIn();
    EXPECT_THAT(internal::GetCapturedStdout(), StartsWith("Error getting time from server: "));
    EXPECT_EQ(Record<UserProfileData>().randomPurchaseIndex, 4);
    // Without the server's time the check stops before it writes a price, so the label stays
    // empty.
    EXPECT_EQ(price->Text(), "");
}

}  // namespace
