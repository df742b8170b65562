/*
 * Names record types, and rethrows read errors together with the record's key.
 */
#include "core/DataManagement/RecordType.h"

#include "core/Exceptions.h"
#include "engine/base/Names.h"

std::string RecordType::Name() const {
    return engine::NameOf(*_type);
}

engine::Task<Record> RecordType::Deserialize(RecordType type, std::string key, std::string text) {
    try {
        // The await must stay inside the try, which then catches a faulted task as well as a
        // direct throw.
        co_return co_await type._deserialize(std::move(text));
    } catch (const std::exception& error) {
        throw UnreadableRecordException(key, error.what());
    }
}
