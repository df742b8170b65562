#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/DataManagement/IData.h"
#include "core/DataManagement/Serializers/SerializationHandler.h"

using Record = std::shared_ptr<ILoadableData>;

/// What the record store and its back ends need to know of a record type, so that they need not be templates.
class RecordType {
public:
    template <class T>
    static RecordType Of() {
        static_assert(std::is_base_of_v<ILoadableData, T>);
        RecordType type;
        type._type = &typeid(T);
        type._isTitleData = std::is_base_of_v<ITitleData, T>;
        type._isUserData = std::is_base_of_v<IUserData, T>;
        type._isInstance = [](const ILoadableData& record) { return dynamic_cast<const T*>(&record) != nullptr; };
        type._serialize = [](const ILoadableData& record) {
            return SerializationHandler::GetSerializer<T>().Serialize(dynamic_cast<const T&>(record));
        };
        type._deserialize = [](std::string text) {
            return Cast<ILoadableData>(SerializationHandler::GetSerializer<T>().Deserialize(std::move(text)));
        };
        return type;
    }

    /// The same task with its record as a `To`. It completes on the same thread, so it costs no frame.
    template <class To, class From>
    static engine::Task<std::shared_ptr<To>> Cast(const engine::Task<std::shared_ptr<From>>& task) {
        const engine::CompletionSource<std::shared_ptr<To>> source;
        task.WhenCompleted([source](const auto& completed) {
            if (completed.IsFaulted()) return source.SetError(completed.Error());
            source.SetResult(std::static_pointer_cast<To>(completed.Result()));
        });
        return source.GetTask();
    }

    std::string Name() const;
    // Not called by the game; kept on purpose.
    bool IsTitleData() const { return _isTitleData; }
    // Not called by the game; kept on purpose.
    bool IsUserData() const { return _isUserData; }
    /// No record is of every type.
    bool Accepts(const Record& record) const { return !record || _isInstance(*record); }

    engine::Task<std::string> Serialize(const ILoadableData& record) const { return _serialize(record); }
    /// Faults with `UnreadableRecordException`, which names `key`.
    static engine::Task<Record> Deserialize(RecordType type, std::string key, std::string text);

private:
    RecordType() = default;

    const std::type_info* _type = nullptr;
    bool _isTitleData = false;
    bool _isUserData = false;
    bool (*_isInstance)(const ILoadableData&) = nullptr;
    engine::Task<std::string> (*_serialize)(const ILoadableData&) = nullptr;
    engine::Task<Record> (*_deserialize)(std::string) = nullptr;
};
