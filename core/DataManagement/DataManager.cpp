#include "core/DataManagement/DataManager.h"

#include <map>
#include <mutex>
#include <optional>

#include "core/Async/MainThreadDispatcher.h"
#include "core/Exceptions.h"
#include "engine/base/Immortal.h"

using engine::CompletionSource;
using engine::Log;
using engine::Task;

namespace {

using InFlight = std::map<std::string, Task<Record>>;

struct Store {
    CompletionSource<> initTask;
    /// Written before `initTask` completes and read only after it, so they need no lock.
    std::shared_ptr<ISaveController> saveController;
    std::shared_ptr<ILoadController> loadController;

    /// Guards the four tables. Back ends are called, and results handed out, outside it.
    std::mutex mutex;
    /// Null for a key whose load found nothing.
    std::map<std::string, Record> cache;
    InFlight loadCache;
    /// New records whose first save is under way.
    InFlight creations;
    /// Of each key, the stored form of the record as it was last read or written.
    std::map<std::string, std::string> storedForms;
};

Store& TheStore() {
    return engine::Immortal<Store>();
}

std::string TypeNameOf(const ILoadableData& record) {
    return engine::NameOf(typeid(record));
}

std::string CastFailure(std::string_view method, std::string_view what, const Record& record, RecordType type) {
    return fmt::format("[DataManager/{0}] Unable to cast {1} into type {2}.\nA {3} is no {2}.", method, what,
                       type.Name(), TypeNameOf(*record));
}

Record Convert(Record record, RecordType type) {
    if (!type.Accepts(record)) throw InvalidCastException(CastFailure("Load", TypeNameOf(*record), record, type));
    return record;
}

/// Call it under the lock. An entry of another type counts as not cached.
std::optional<Record> TryLoadFromCache(RecordType type, const std::string& key) {
    const auto entry = TheStore().cache.find(key);
    if (entry == TheStore().cache.end()) return std::nullopt;
    if (type.Accepts(entry->second)) return entry->second;
    Log::Error("{}", CastFailure("TryLoadFromCache", "object at key " + key, entry->second, type));
    return std::nullopt;
}

void SaveOnCache(const std::string& key, Record record) {
    const std::lock_guard lock(TheStore().mutex);
    TheStore().cache[key] = std::move(record);
}

void InvalidateCacheKey(const std::string& key) {
    const std::lock_guard lock(TheStore().mutex);
    TheStore().cache.erase(key);
    TheStore().storedForms.erase(key);
}

void RememberStoredForm(const std::string& key, std::optional<std::string> form) {
    const std::lock_guard lock(TheStore().mutex);
    if (form) {
        TheStore().storedForms[key] = std::move(*form);
    } else {
        TheStore().storedForms.erase(key);
    }
}

bool IsStoredForm(const std::string& key, const std::string& form) {
    const std::lock_guard lock(TheStore().mutex);
    const auto stored = TheStore().storedForms.find(key);
    return stored != TheStore().storedForms.end() && stored->second == form;
}

/// A request's part in work that runs only once for each key.
struct Share {
    Task<Record> outcome;
    /// Held by the request that came first and has to do the work.
    std::optional<CompletionSource<Record>> duty;
};

/// Call it under the lock.
Share JoinOrRegister(InFlight& table, const std::string& key) {
    const CompletionSource<Record> source;
    const auto [entry, isFirst] = table.try_emplace(key, source.GetTask());
    return {entry->second, isFirst ? std::optional(source) : std::nullopt};
}

Task<std::optional<std::string>> FormOf(RecordType type, Record record) {
    if (!record) co_return std::nullopt;
    try {
        co_return co_await type.Serialize(*record);
    } catch (const std::exception&) {
        // Then its next save is written whatever it holds.
        co_return std::nullopt;
    }
}

Task<Record> ReadBackend(RecordType type, std::string key) {
    Record record = co_await TheStore().loadController->Load(type, key);
    RememberStoredForm(key, co_await FormOf(type, record));
    co_return record;
}

/// Takes finished work off its table and caches its record in one step, so the key is never in neither.
void Publish(InFlight& table, const std::string& key, const Task<Record>& work, const CompletionSource<Record>& duty) {
    {
        const std::lock_guard lock(TheStore().mutex);
        table.erase(key);
        if (work.IsSuccessful()) TheStore().cache[key] = work.Result();
    }
    work.IsFaulted() ? duty.SetError(work.Error()) : duty.SetResult(work.Result());
}

void PublishWhenDone(InFlight& table, std::string key, const Task<Record>& work, CompletionSource<Record> duty) {
    work.WhenCompleted([&table, key, duty](const Task<Record>& done) { Publish(table, key, done, duty); });
}

Share LookUpOrJoinLoad(RecordType type, const std::string& key, bool ignoreCache) {
    const std::lock_guard lock(TheStore().mutex);
    const std::optional<Record> cached = ignoreCache ? std::nullopt : TryLoadFromCache(type, key);
    return cached ? Share{Task<Record>::FromResult(*cached)} : JoinOrRegister(TheStore().loadCache, key);
}

/// Another request may have made the record since this one's load found nothing.
Share LookUpOrJoinCreation(const std::string& key) {
    const std::lock_guard lock(TheStore().mutex);
    const auto entry = TheStore().cache.find(key);
    if (entry != TheStore().cache.end() && entry->second) return {Task<Record>::FromResult(entry->second)};
    return JoinOrRegister(TheStore().creations, key);
}

Task<Record> OnceSaved(Task<> save, Record record) {
    co_await save;
    co_return record;
}

}  // namespace

void DataManager::InitializeDataManager(std::shared_ptr<ISaveController> saveBackend,
                                        std::shared_ptr<ILoadController> loadBackend) {
    Store& store = TheStore();
    if (store.initTask.GetTask().IsCompleted()) return;
    // The loads that have been waiting post to it from the worker as soon as they may run.
    MainThreadDispatcher::Initialize();
    store.saveController = std::move(saveBackend);
    store.loadController = std::move(loadBackend);
    store.initTask.SetResult();
}

std::string DataManager::GetTypeKey(const std::type_info& type) {
    return engine::FullNameOf(type);
}

Task<Record> DataManager::EnsureRecord(RecordType type, std::string key, std::shared_ptr<ISaveableData> fresh) {
    if (Record stored = co_await LoadRecord(type, key, false)) co_return stored;

    const Share creation = LookUpOrJoinCreation(key);
    if (creation.duty) {
        PublishWhenDone(TheStore().creations, key, OnceSaved(SaveRecord(type, key, fresh), fresh), *creation.duty);
    }
    co_return Convert(co_await creation.outcome, type);
}

Task<Record> DataManager::LoadRecord(RecordType type, std::string key, bool ignoreCache) {
    if (key.empty()) {
        throw ArgumentException("[DataManager/Load] Invalid key for loading: . Key must not be null or empty string");
    }
    co_await TheStore().initTask.GetTask();
    co_await engine::OnWorker();

    const Share load = LookUpOrJoinLoad(type, key, ignoreCache);
    if (load.duty) PublishWhenDone(TheStore().loadCache, key, ReadBackend(type, key), *load.duty);
    co_return Convert(co_await load.outcome, type);
}

Task<> DataManager::SaveRecord(RecordType type, std::string key, std::shared_ptr<ISaveableData> data) {
    if (key.empty()) {
        throw ArgumentException("[DataManager/Save] Invalid key for saving. Key must not be null or empty string");
    }
    if (!data) throw ArgumentException("[DataManager/Save] Invalid data for saving. Data must not be null");
    co_await TheStore().initTask.GetTask();
    // A record that did not change is not written again, so that what was stored stays exactly as it was.
    std::string form;
    bool isUnchanged = false;
    try {
        form = co_await type.Serialize(*data);
        isUnchanged = IsStoredForm(key, form);
        if (!isUnchanged) co_await TheStore().saveController->Save(type, key, data);
    } catch (...) {
        InvalidateCacheKey(key);
        throw;
    }
    SaveOnCache(key, data);
    if (!isUnchanged) RememberStoredForm(key, std::move(form));
}

Record DataManager::CachedRecord(RecordType type, const std::string& key) {
    const std::lock_guard lock(TheStore().mutex);
    const auto entry = TheStore().cache.find(key);
    if (entry == TheStore().cache.end()) return nullptr;
    const Record& record = entry->second;
    if (type.Accepts(record)) return record;
    Log::Error("{}", CastFailure("TryGetData", TypeNameOf(*record), record, type));
    return nullptr;
}
