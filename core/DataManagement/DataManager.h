#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/DataManagement/StorageControllers.h"

/// The record store. It keeps one shared instance of each record: callers change it in place and then `Save` it.
///
/// Requests wait until a back end is installed, and never complete inside the call. Failures travel in the task.
/// Without a key, a record goes by the name of its type.
class DataManager {
public:
    /// Main thread only, and only the first call counts. The back ends serve for the rest of the process.
    static void InitializeDataManager(std::shared_ptr<ISaveController> saveBackend,
                                      std::shared_ptr<ILoadController> loadBackend);
    template <class Backend>
    static void InitializeDataManager(const std::shared_ptr<Backend>& backend) {
        InitializeDataManager(backend, backend);
    }

    /// The record, or a new one that has been saved first. Overlapping calls get the same instance.
    template <class T>
    static engine::Task<std::shared_ptr<T>> EnsureData(std::string key = GetTypeKey<T>()) {
        return EnsureData(std::move(key), std::make_shared<T>());
    }
    template <class T>
    static engine::Task<std::shared_ptr<T>> EnsureData(std::string key, std::shared_ptr<T> defaultData) {
        return RecordType::Cast<T>(EnsureRecord(RecordType::Of<T>(), std::move(key), std::move(defaultData)));
    }
    template <class T>
    static engine::Task<std::shared_ptr<T>> EnsureData(std::shared_ptr<T> defaultData) {
        return EnsureData(GetTypeKey<T>(), std::move(defaultData));
    }

    /// Null when nothing is stored. With `ignoreCache` a freshly read instance replaces the cached one.
    template <class T>
    static engine::Task<std::shared_ptr<T>> Load(std::string key, bool ignoreCache = false) {
        return RecordType::Cast<T>(LoadRecord(RecordType::Of<T>(), std::move(key), ignoreCache));
    }
    template <class T, std::same_as<bool> Flag = bool>
    static engine::Task<std::shared_ptr<T>> Load(Flag ignoreCache = false) {
        return Load<T>(GetTypeKey<T>(), ignoreCache);
    }

    /// Stores the record as it is now; one that is as it was last read or stored is left alone. After a failure the
    /// next load reads the storage again.
    template <class T>
    static engine::Task<> Save(std::string key, std::shared_ptr<T> data) {
        return SaveRecord(RecordType::Of<T>(), std::move(key), std::move(data));
    }
    template <class T>
    static engine::Task<> Save(std::shared_ptr<T> data) {
        return Save(GetTypeKey<T>(), std::move(data));
    }

    /// Reads the cache at once. False until the record has been loaded or saved.
    template <class T>
    static bool TryGetData(const std::string& key, std::shared_ptr<T>& data) {
        data = std::static_pointer_cast<T>(CachedRecord(RecordType::Of<T>(), key));
        return data != nullptr;
    }
    template <class T>
    static bool TryGetData(std::shared_ptr<T>& data) {
        return TryGetData(GetTypeKey<T>(), data);
    }

    static std::string GetTypeKey(const std::type_info& type);
    template <class T>
    static std::string GetTypeKey() {
        return GetTypeKey(typeid(T));
    }

private:
    static engine::Task<Record> EnsureRecord(RecordType type, std::string key, std::shared_ptr<ISaveableData> fresh);
    static engine::Task<Record> LoadRecord(RecordType type, std::string key, bool ignoreCache);
    static engine::Task<> SaveRecord(RecordType type, std::string key, std::shared_ptr<ISaveableData> data);
    static Record CachedRecord(RecordType type, const std::string& key);
};
