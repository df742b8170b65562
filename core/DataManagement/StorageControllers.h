#pragma once

#include <memory>
#include <string>

#include "core/DataManagement/RecordType.h"

/// The reading half of a storage back end. It is called on the worker thread.
class ILoadController {
public:
    virtual ~ILoadController() = default;

    /// Null only when nothing is stored under `key`, since the store then saves a new record there. Else it faults.
    virtual engine::Task<Record> Load(RecordType type, std::string key) = 0;
};

/// The writing half of a storage back end.
class ISaveController {
public:
    virtual ~ISaveController() = default;

    virtual engine::Task<> Save(RecordType type, std::string key, std::shared_ptr<ISaveableData> data) = 0;
};
