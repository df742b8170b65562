/*
 * Runs PlayfabController, DataManager and Currency against an in-memory LocalBackendClient. The
 * fixture installs that client and fills one account; Install then hands the controller to the
 * data manager and the wallet as their backend. A test edits the account to play another device,
 * or lists calls in failing to make them fault, and checks both what the caller gets and what the
 * service still holds.
 */
#include "core/Currency/Currency.h"
#include "core/Exceptions.h"
#include "core/Playfab/LocalBackendClient.h"
#include "core/Playfab/PlayfabController.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "tests/core/CoreTest.h"

namespace {

using namespace engine;
using enum CurrencyType;
using Call = LocalBackendClient::Call;
using testing::ElementsAre;
using testing::HasSubstr;

class PlayfabTest : public CoreTest {
protected:
    PlayfabTest() {
        // Must match the key under which account is stored, since the login finds the account by
        // device id.
        Device::Override().uniqueId = "phone";
        account = {"player-1", {{"Diary", R"({"days":3})"}}, {{"coins", 50}}};
        PlayfabController::SetClient(service);
    }

    // Hands back the wallet's task without awaiting it, so a test can act while the login is still
    // under way.
    static Task<> Install() {
        const auto backend = PlayfabController::Instance().AsBackend();
        DataManager::InitializeDataManager(backend);
        return Currency::InitializeCurrency(backend);
    }

    const std::shared_ptr<LocalBackendClient> service = std::make_shared<LocalBackendClient>();
    // Declared after service because its initialiser dereferences it. Being a reference, it lets a
    // test change what the service answers.
    LocalBackendClient::Account& account = service->accounts["phone"];
};
using PlayfabThreadedTest = PlayfabTest;

TEST_F(PlayfabTest, LogsInOnceAndGivesANewDeviceAnAccountOfItsOwn) {
    Device::Override().uniqueId = "tablet";
    std::vector<std::string> logins;
    PlayfabController::OnPlayfabLogin.Add(this, [&](const std::string& id) { logins.push_back(id); });
    LoadScene(
        R"(<Object name="First"><PlayfabController/></Object><Object name="Second"><PlayfabController/></Object>)");
    Install();
    EXPECT_FALSE(PlayfabController::IsLoggedIn());
    // Asked for before the login is through, so the answer has to wait for it; the new account
    // holds no Diary.
    EXPECT_EQ(Await(DataManager::Load<Diary>()), nullptr);
    Step(2);
    EXPECT_TRUE(PlayfabController::IsLoggedIn());
    EXPECT_THAT(logins, ElementsAre(service->accounts.at("tablet").playerId));
    EXPECT_FALSE(Scenes::Find("Second"));

    LoadScene("");
    EXPECT_EQ(&PlayfabController::Instance().Owner(), &Find("First"));
    service->clock = [] { return IBackendClient::Clock::from_time_t(1000); };
    EXPECT_EQ(Await(PlayfabController::Client().ReadServerTime()), IBackendClient::Clock::from_time_t(1000));
}

TEST_F(PlayfabTest, ALaterLoadAnswersWhatTheServiceHolds) {
    service->titleData["news"] = R"({"count":9})";
    account.userData["old"] = R"({"days":1})";
    Install();
    EXPECT_EQ(Await(DataManager::Load<Tally<ITitleData>>("news"))->count, 9);
    EXPECT_EQ(Await(DataManager::EnsureData<Diary>())->days, 3);
    // Changed without the data manager's knowledge. Passing true makes the load ask the service
    // again, so it sees 4 and not the 3 it already had.
    account.userData["Diary"] = R"({"days":4})";
    EXPECT_EQ(Await(DataManager::Load<Diary>(true))->days, 4);

    // Saved before their first load: the login's snapshot is out of date for both.
    for (const char* key : {"old", "new"}) {
        Await(DataManager::Save(key, std::make_shared<Diary>()));
        // A fresh Diary has days 7; for "old", a 1 would mean that the snapshot had answered.
        EXPECT_EQ(Await(DataManager::Load<Diary>(key, true))->days, 7);
    }
    service->failing = {Call::UpdateUserData, Call::ReadUserData};
    EXPECT_EQ(FaultOf(DataManager::Save(std::make_shared<Diary>())), "UpdateUserData is unavailable");
    EXPECT_THAT(FaultOf(DataManager::EnsureData<Diary>()), HasSubstr("ReadUserData is unavailable"));
}

TEST_F(PlayfabTest, AFailedUserDataReadNeverLetsABlankRecordReplaceThePlayers) {
    service->failing = {Call::ReadUserData};
    Await(Install());
    EXPECT_THAT(TakeErrors(), ElementsAre("[PlayfabController/GetUserData] ReadUserData is unavailable"));
    // The second attempt shows that the first failure was not remembered as a missing record,
    // which would let a blank one take its place.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(FaultOf<BackendError>(DataManager::EnsureData<Diary>()), HasSubstr("Diary"));
    }
    EXPECT_EQ(account.userData.at("Diary"), R"({"days":3})");
}

TEST_F(PlayfabTest, AFailedLoginFailsThoseWhoWaitForIt) {
    service->failing = {Call::LogIn};
    const Task<> wallet = Install();
    const auto grant = Currency::AddCurrency(SC, 5);
    EXPECT_EQ(FaultOf(DataManager::EnsureData<Diary>()), "LogIn is unavailable");
    EXPECT_EQ(FaultOf(wallet), "LogIn is unavailable");
    EXPECT_EQ(FaultOf(grant), "LogIn is unavailable");
    // Even an amount of 0 is refused, because no balance was ever read.
    EXPECT_FALSE(PlayfabController::IsLoggedIn() || Currency::HasEnoughCurrency(SC, 0));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("LogIn is unavailable"), HasSubstr("Error during init of Currency")));
}

TEST_F(PlayfabTest, RefusesUnreadableTextsAndRecordsOfNoKnownKind) {
    account.userData["Diary"] = "{";
    Install();
    EXPECT_THAT(FaultOf<UnreadableRecordException>(DataManager::EnsureData<Diary>()), HasSubstr("record Diary"));
    EXPECT_EQ(account.userData.at("Diary"), "{");

    using Plain = Tally<ISaveableData>;
    EXPECT_THAT(FaultOf<NotSupportedException>(DataManager::Load<Plain>()),
                HasSubstr("ILoadableData and not Loadable"));
    EXPECT_THAT(FaultOf<NotSupportedException>(DataManager::Save(std::make_shared<Plain>())),
                HasSubstr("ISaveableData and not Saveable"));
    EXPECT_EQ(TakeErrors().size(), 2U);
}

TEST_F(PlayfabTest, TheWalletReadsEveryCurrencyAndChangesAllOrNone) {
    // An item that is no currency, so it must not turn up in the wallet.
    service->catalogue.push_back({"hat", {}});
    account.inventory["hat"] = 1;
    Await(Install());
    EXPECT_THAT(Await(Currency::GetAllCurrencies()), ElementsAre(std::pair(SC, 50), std::pair(HC, 0)));
    EXPECT_TRUE(Await(Currency::SubtractCurrency(SC, 20)));
    EXPECT_TRUE(Await(Currency::ModifyCurrencies({{SC, -5}, {HC, 2}})));
    EXPECT_EQ(account.inventory["coins"], 25);

    // Spent on another device, so only the service can refuse.
    account.inventory["coins"] = 1;
    // The wallet still counts 50 - 20 - 5 = 25 coins, so the call goes out and the service refuses
    // it for holding 1. The gems in the same call must not be added either, hence 2 below and not
    // 4.
    EXPECT_FALSE(Await(Currency::ModifyCurrencies({{SC, -5}, {HC, 2}})));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[PlayfabController/ExecutePlayfabFunction] 1 SC")));
    EXPECT_EQ(account.inventory["gems"], 2);
    EXPECT_EQ(Await(Currency::GetCurrency(HC)), 2);
}

// The fixture's alias gives this test a suite name of its own.
TEST_F(PlayfabThreadedTest, TheWorkerLoadsWhileTheMainThreadSaves) {
    Worker::SetLockstep(false);
    Install();
    for (int round = 0; round < 30; ++round) {
        const auto load = DataManager::Load<Diary>(true);
        // Each round saves under its own key, so Diary stays at 3 whichever of the two finishes
        // first.
        const auto save = DataManager::Save(std::to_string(round), std::make_shared<Diary>());
        while (!load.IsCompleted() || !save.IsCompleted()) Step();
        EXPECT_EQ(load.Result()->days, 3);
    }
    Worker::Drain();
}

}  // namespace
