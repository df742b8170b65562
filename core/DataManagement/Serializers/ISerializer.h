#pragma once

#include <memory>
#include <string>

#include "engine/tasks/Task.h"

/// Turns a record into its stored form `U` and back. One instance serves every thread, so it keeps no state.
template <class T, class U = std::string>
class ISerializer {
public:
    virtual ~ISerializer() = default;

    /// Has read all it needs of `data` when the call returns.
    virtual engine::Task<U> Serialize(const T& data) = 0;
    virtual engine::Task<std::shared_ptr<T>> Deserialize(U serialized) = 0;
};
