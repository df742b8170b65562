#pragma once

#include <memory>
#include <string>

#include "core/DataManagement/Serializers/ISerializer.h"
#include "core/DataManagement/Serializers/Json.h"

/// Stores a record as the members that its `DescribeJson` lists. It works inside the call, and throws there.
template <class T>
class JsonDefaultSerializer final : public ISerializer<T> {
public:
    static JsonDefaultSerializer& Instance() {
        static auto* const instance = new JsonDefaultSerializer();
        return *instance;
    }

    engine::Task<std::string> Serialize(const T& data) override {
        return engine::Task<std::string>::FromResult(Json::ToText(data));
    }

    engine::Task<std::shared_ptr<T>> Deserialize(std::string serialized) override {
        const auto data = std::make_shared<T>();
        Json::FromText(serialized, *data);
        return engine::Task<std::shared_ptr<T>>::FromResult(data);
    }

private:
    JsonDefaultSerializer() = default;
};
