/*
 * Tests the cache of records between callers and a back end that keeps them as text in the
 * settings. A request goes to the cache first, then to a load, and EnsureData also creates and
 * saves a record that is missing. WatchedBackend counts these calls and can make them fail, which
 * shows how many requests shared one operation. Requests made before Install wait for it. Most
 * tests compare pointers, because callers of one key must share a single instance.
 */
#include <atomic>
#include <thread>

#include "core/Exceptions.h"
#include "core/PlayePrefs/PlayerPrefsController.h"
#include "engine/FrameLoop.h"
#include "engine/store/Settings.h"
#include "tests/core/CoreTest.h"

namespace {

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Counter = Tally<IUserData>;

/// The real back end, counted and made to fail.
struct WatchedBackend final : ILoadController, ISaveController {
    // Not a coroutine, so the exception leaves the call itself and not a returned task; the data
    // manager has to turn it into a fault. The attempt is counted before it fails.
    Task<Record> Load(RecordType type, std::string key) override {
        ++loads;
        if (isBroken) throw std::runtime_error("load failed");
        return real.Load(type, key);
    }
    Task<> Save(RecordType type, std::string key, std::shared_ptr<ISaveableData> data) override {
        ++saves;
        if (isBroken) throw std::runtime_error("save failed");
        return real.Save(type, key, data);
    }

    PlayerPrefsController real;
    // Atomic because calls may come from the worker while the test's thread reads the counts.
    std::atomic<int> loads = 0;
    std::atomic<int> saves = 0;
    // A plain flag, as the tests change it only after awaiting the requests they made.
    bool isBroken = false;
};

class DataManagerTest : public CoreTest {
protected:
    void Install() const { DataManager::InitializeDataManager(backend); }

    const std::shared_ptr<WatchedBackend> backend = std::make_shared<WatchedBackend>();
    // Receives the result of TryGetData. It starts out null, which one test uses as invalid data.
    std::shared_ptr<Diary> cached;
};
using DataManagerThreadedTest = DataManagerTest;

TEST_F(DataManagerTest, RequestsWaitForTheFirstBackEndAndShareOneLoad) {
    Settings::SetString("Diary", R"({"days":3})");
    const auto first = DataManager::Load<Diary>();
    const auto second = DataManager::EnsureData<Diary>();
    Step(5);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(DataManager::TryGetData(cached));

    Install();
    // Only the first back end counts: the load below is still counted on the one from Install.
    DataManager::InitializeDataManager(std::make_shared<WatchedBackend>());
    EXPECT_EQ(Await(first)->days, 3);
    EXPECT_EQ(Await(second), first.Result());
    const auto hit = DataManager::Load<Diary>();
    // Even a record in the cache is handed over later and not within the call.
    EXPECT_FALSE(hit.IsCompleted());
    EXPECT_EQ(Await(hit), first.Result());
    EXPECT_EQ(backend->loads, 1);

    // The flag skips the cache. The new instance takes the place of the old one there, while
    // earlier callers keep theirs.
    const auto reread = Await(DataManager::Load<Diary>(true));
    EXPECT_NE(reread, first.Result());
    EXPECT_TRUE(DataManager::TryGetData(cached));
    EXPECT_EQ(cached, reread);
    EXPECT_EQ(backend->loads, 2);
}

TEST_F(DataManagerTest, OverlappingRequestsForAMissingRecordGetOneInstanceSavedOnce) {
    Install();
    std::vector<Task<std::shared_ptr<Diary>>> requests;
    // Two requests in each of six frames meet the first one at different stages of its load and
    // save. Half of them bring a record of their own, and all must still receive the instance of
    // the first.
    for (int frame = 0; frame < 6; ++frame, Step()) {
        requests.push_back(DataManager::EnsureData<Diary>());
        requests.push_back(DataManager::EnsureData(std::make_shared<Diary>()));
    }
    for (const auto& request : requests) EXPECT_EQ(Await(request), Await(requests.front()));
    EXPECT_TRUE(DataManager::TryGetData(cached));
    EXPECT_EQ(cached, requests.front().Result());
    EXPECT_EQ(backend->saves, 1);
    EXPECT_TRUE(Settings::HasKey("Diary"));
}

TEST_F(DataManagerTest, ASaveUnderWayAtQuittingIsOnDiskAtTheNextStart) {
    // Puts the store on disk, so that opening it again below reads what was really written.
    Settings::Open(folder.Path());
    Install();
    const auto diary = Await(DataManager::EnsureData<Diary>());
    diary->scores = {{10, {1, 2}}, {-1, {}}};
    diary->owner = "Zoë \"Z\"";
    // Drops the message about the save made by EnsureData, leaving only the next one to compare.
    TakeInfos();
    // Deliberately not awaited: quitting has to finish the save that is under way.
    DataManager::Save(diary);
    FrameLoop::Quit();
    Settings::Open(folder.Path());

    const std::string text =
        R"({"days":7,"isOpen":false,"owner":"Zoë \"Z\"","motto":null,"scores":{"-1":[],"10":[1,2]}})";
    EXPECT_EQ(Settings::GetString("Diary"), text);
    EXPECT_THAT(TakeInfos(),
                ElementsAre("[PlayerPrefsController/Save<Diary>] Saved string at key Diary in PlayerPrefs: " + text));
    EXPECT_EQ(Await(DataManager::Load<Diary>(true))->scores, diary->scores);
}

TEST_F(DataManagerTest, FailuresReachEveryCallerAndAFailedSaveDropsTheCachedRecord) {
    Install();
    EXPECT_EQ(FaultOf<ArgumentException>(DataManager::Load<Diary>("")),
              "[DataManager/Load] Invalid key for loading: . Key must not be null or empty string");
    EXPECT_THAT(FaultOf<ArgumentException>(DataManager::Save("", std::make_shared<Diary>())), HasSubstr("Invalid key"));
    EXPECT_THAT(FaultOf<ArgumentException>(DataManager::Save(cached)), HasSubstr("Data must not be null"));
    // A missing record is no failure for Load: it answers null and leaves the cache without an
    // entry.
    EXPECT_EQ(Await(DataManager::Load<Diary>()), nullptr);
    EXPECT_FALSE(DataManager::TryGetData(cached));

    backend->isBroken = true;
    // Both requests are made before the first is awaited, so they share the failed save and each
    // must report it.
    for (const auto& request : {DataManager::EnsureData<Diary>(), DataManager::EnsureData<Diary>()}) {
        EXPECT_EQ(FaultOf(request), "save failed");
    }
    backend->isBroken = false;
    // The failure is not remembered; the next request starts afresh.
    const auto diary = Await(DataManager::EnsureData<Diary>());

    backend->isBroken = true;
    EXPECT_EQ(FaultOf(DataManager::Load<Diary>(true)), "load failed");
    // A failed reread leaves the cached record in place, whereas a failed save removes it, because
    // the record in memory no longer matches the stored one.
    EXPECT_TRUE(DataManager::TryGetData(cached));
    diary->days = 99;
    EXPECT_EQ(FaultOf(DataManager::Save(diary)), "save failed");
    EXPECT_FALSE(DataManager::TryGetData(cached));
    backend->isBroken = false;
    // The change to 99 never reached the store, so the record is read back with 7 days.
    EXPECT_EQ(Await(DataManager::EnsureData<Diary>())->days, 7);
}

TEST_F(DataManagerTest, ARecordIsNeverHandedOutAsAnotherType) {
    Install();
    Settings::SetString("Diary", R"({"count":2})");
    // Takes the key that Diary uses by default, so two requests of different types overlap on one
    // entry. Only the one with the wrong type faults.
    const auto counter = DataManager::Load<Counter>("Diary");
    EXPECT_THAT(FaultOf<InvalidCastException>(DataManager::Load<Diary>()), HasSubstr("into type Diary"));
    EXPECT_EQ(Await(counter)->count, 2);

    EXPECT_FALSE(DataManager::TryGetData(cached));
    // The cached record has the wrong type, so the text is read again as a Diary. Its unknown
    // member is skipped, and the result replaces the Counter in the cache.
    EXPECT_TRUE(Await(DataManager::Load<Diary>()));
    EXPECT_TRUE(DataManager::TryGetData(cached));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("[DataManager/TryGetData] Unable to cast Tally"),
                            HasSubstr("[DataManager/TryLoadFromCache] Unable to cast object at key Diary")));
}

TEST_F(DataManagerTest, AnUnreadableTextFaultsItsLoadByKeyAndStaysInTheStore) {
    Install();
    // 100,000 nested arrays are valid JSON, but a reader that calls itself for each level without
    // a limit would exhaust the stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    std::string wide;
    // Twenty thousand unknown members in front of a good one; a record this wide is refused too.
    for (int i = 0; i < 20'000; ++i) wide += fmt::format(R"("{}":0,)", i);
    // Covers broken syntax, wrong types, numbers out of range, bad map keys and invalid UTF-8.
    // 2147483648 is one more than an int can hold, and 18446744073709551615 would turn into -1 if
    // it were merely cut down to 32 bits. The s suffix keeps the zero byte and what follows it in
    // the string.
    const std::string texts[] = {
        "",
        "null",
        "[]",
        "7",
        R"({"days":3)",
        R"({"days":3}x)",
        "{}\0{"s,
        R"({"days":"3"})",
        R"({"days":1.5})",
        R"({"days":null})",
        R"({"days":true})",
        R"({"days":1e999})",
        R"({"days":2147483648})",
        R"({"days":-2147483649})",
        R"({"days":18446744073709551615})",
        R"({"isOpen":1})",
        R"({"owner":5})",
        "{\"owner\":\"\xC3\x28\"}",
        R"({"scores":[]})",
        R"({"scores":{"1x":[]}})",
        R"({"scores":{"":[]}})",
        R"({"scores":{"1":{}}})",
        deep,
        R"({"unknown":)" + deep + R"(,"a":1,"b":2})",
        R"({"owner":"\"\\","unknown":)" + deep + R"(,"a":1,"b":2})",
        "{" + wide + R"("days":3})",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        Settings::SetString("Diary", text);
        EXPECT_THAT(FaultOf<UnreadableRecordException>(DataManager::EnsureData<Diary>()), HasSubstr("record Diary"));
        // Compared inside EXPECT_TRUE so that a failure does not print a text of 200,000
        // characters.
        EXPECT_TRUE(Settings::GetString("Diary") == text);
    }
    // A stored value that is not text at all counts as unreadable as well.
    Settings::SetInt("Diary", 5);
    EXPECT_THAT(FaultOf<UnreadableRecordException>(DataManager::EnsureData<Diary>()), HasSubstr("record Diary"));
    // Treating an unreadable record as a missing one would save a default over the player's data.
    EXPECT_EQ(backend->saves, 0);
}

TEST_F(DataManagerTest, ARecordThatCannotBeWrittenLeavesTheStoredOne) {
    Install();
    const auto diary = Await(DataManager::EnsureData<Diary>());
    const std::string before = Settings::GetString("Diary");
    // The byte 0xFF cannot occur in UTF-8, so writing the text fails before the store is touched.
    diary->owner = "\xFF";
    EXPECT_THAT(FaultOf<JsonError>(DataManager::Save(diary)), HasSubstr("UTF-8"));
    EXPECT_EQ(Settings::GetString("Diary"), before);
}

TEST_F(DataManagerTest, MissingMembersKeepTheirDefaultsAndNullEmptiesOne) {
    Diary diary;
    Json::FromText(R"({"later":{"x":[1]},"owner":null,"motto":"Go","scores":{"2":null},"isOpen":true})", diary);
    // Days was absent and keeps its 7, while a null empties the owner instead of leaving "me". The
    // output follows the order in which the members are described, not that of the input.
    EXPECT_EQ(Json::ToText(diary), R"({"days":7,"isOpen":true,"owner":"","motto":"Go","scores":{"2":[]}})");
}

struct Note final : IUserData {
    std::string text;

    struct Verbatim final : ISerializer<Note> {
        Task<std::string> Serialize(const Note& note) override { co_return note.text; }
        // Takes the text by value, so the coroutine owns a copy of it.
        Task<std::shared_ptr<Note>> Deserialize(std::string serialized) override {
            const auto note = std::make_shared<Note>();
            note->text = serialized;
            co_return note;
        }
    };
    static ISerializer<Note>& Serializer() {
        // One instance serves all callers and is created on first use.
        static Verbatim serializer;
        return serializer;
    }
};

TEST_F(DataManagerTest, ARecordMayBringItsOwnSerializer) {
    Install();
    // The JSON reader would reject this text, so a successful load proves that the record's own
    // serializer was used.
    Settings::SetString("note", "no JSON");
    const auto note = Await(DataManager::EnsureData<Note>("note"));
    note->text += " at all";
    Await(DataManager::Save("note", note));
    EXPECT_EQ(Settings::GetString("note"), "no JSON at all");
    // The extra parentheses keep the comma of the template arguments from splitting the macro's
    // argument.
    EXPECT_THAT((&SerializationHandler::GetSerializer<Note, int>),
                testing::ThrowsMessage<ArgumentException>(
                    "[DataSerializers/GetSerializer<Note, int>] No serializer for type int found."));
}

TEST_F(DataManagerThreadedTest, RequestsFromManyThreadsAgreeOnOneInstanceForEachKey) {
    constexpr int kThreads = 4;
    constexpr int kKeys = 40;
    Worker::SetLockstep(false);
    // Even keys have a stored record with 1 day; odd ones are missing and will be created with 7.
    for (int key = 0; key < kKeys; key += 2) Settings::SetString(std::to_string(key), R"({"days":1})");

    // Sized before the threads start. Each thread appends only to its own inner list, so no lock
    // is needed.
    std::vector<std::vector<Task<std::shared_ptr<Diary>>>> requests(kThreads);
    std::atomic<int> asking = kThreads;
    std::vector<std::jthread> threads;
    threads.reserve(kThreads);
    for (auto& own : requests) {
        threads.emplace_back([&] {
            for (int key = 0; key < kKeys; ++key) own.push_back(DataManager::EnsureData<Diary>(std::to_string(key)));
            // Comes after the thread's last append, so once the count is zero the main thread can
            // read the lists.
            --asking;
        });
    }
    // The threads are already running, so some requests may come before the back end and others
    // after it.
    Install();
    while (asking > 0) Step();

    for (int key = 0; key < kKeys; ++key) {
        for (const auto& own : requests) {
            // Asking the cache while the record is still being loaded or saved must do no harm. It
            // is asked again once the request is complete.
            for (; !own[key].IsCompleted(); Step()) DataManager::TryGetData(std::to_string(key), cached);
            DataManager::TryGetData(std::to_string(key), cached);
            EXPECT_EQ(own[key].Result(), cached);
        }
        EXPECT_EQ(cached->days, key % 2 == 0 ? 1 : 7);
    }
    Worker::Drain();
    // 160 requests cause one load for each of the 40 keys, and one save for each of the 20 that
    // were missing.
    EXPECT_EQ(backend->loads, kKeys);
    EXPECT_EQ(backend->saves, kKeys / 2);
}

}  // namespace
