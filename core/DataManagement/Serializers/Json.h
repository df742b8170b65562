#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataManagement/Serializers/JsonValue.h"

template <class T>
class JsonMembers;

/// The stored form of records. A type lists its members once, in the order they are written:
///
///     static void DescribeJson(JsonMembers<UserStatsData>& json) { json.Member("wins", &UserStatsData::wins); }
///
/// A member is a `bool`, `int` or `std::string`, another such type, or a `std::vector`, `std::optional` or `std::map`
/// (by `int` or `std::string`) of those. In reading, a missing member keeps its default and an unknown one is ignored.
/// Null empties a text, list, map or optional. Anything else that does not fit throws `JsonError`.
class Json {
public:
    template <class T>
    static std::string ToText(const T& value) {
        return JsonValue::Print([&](JsonValue json) { Write(json, value); });
    }

    template <class T>
    static void FromText(std::string_view text, T& value) {
        JsonValue::Parse(text, [&](JsonValue json) { Read(json, value); });
    }

private:
    template <class>
    friend class JsonMembers;

    template <class T>
    static void Write(JsonValue json, const T& value) {
        if constexpr (requires { &T::DescribeJson; }) {
            json.MakeObject();
            JsonMembers<T> members(json, &value, nullptr);
            T::DescribeJson(members);
        } else {
            json.Set(value);
        }
    }
    template <class T>
    static void Read(JsonValue json, T& value) {
        if constexpr (requires { &T::DescribeJson; }) {
            json.RequireObject();
            JsonMembers<T> members(json, nullptr, &value);
            T::DescribeJson(members);
        } else {
            json.Get(value);
        }
    }

    static void Read(JsonValue json, std::string& text) { json.IsNull() ? text.clear() : json.Get(text); }

    template <class T>
    static void Write(JsonValue json, const std::optional<T>& value) {
        if (value) Write(json, *value);
    }
    template <class T>
    static void Read(JsonValue json, std::optional<T>& value) {
        json.IsNull() ? value.reset() : Read(json, value.emplace(T()));
    }

    template <class T>
    static void Write(JsonValue json, const std::vector<T>& list) {
        json.MakeArray();
        for (const T& element : list) Write(json.AddElement(), element);
    }
    template <class T>
    static void Read(JsonValue json, std::vector<T>& list) {
        list.clear();
        if (!json.IsNull()) json.ForEachElement([&](JsonValue element) { Read(element, list.emplace_back()); });
    }

    template <class Key, class T, class Order>
    static void Write(JsonValue json, const std::map<Key, T, Order>& map) {
        json.MakeObject();
        for (const auto& [key, value] : map) Write(json.AddMember(NameOf(key)), value);
    }
    template <class Key, class T, class Order>
    static void Read(JsonValue json, std::map<Key, T, Order>& map) {
        map.clear();
        if (json.IsNull()) return;
        json.ForEachMember([&](const std::string& name, JsonValue value) {
            Key key{};
            ReadName(name, key);
            Read(value, map[key]);
        });
    }

    static std::string NameOf(int key) { return std::to_string(key); }
    static std::string NameOf(const std::string& key) { return key; }
    static void ReadName(const std::string& name, int& key);
    static void ReadName(const std::string& name, std::string& key) { key = name; }
};

/// What a type's `DescribeJson` lists its members to. It writes them from one instance, or reads them into one.
template <class T>
class JsonMembers {
public:
    template <class V>
    void Member(const char* name, V T::*member) {
        if (_written) return Json::Write(_json.AddMember(name), _written->*member);
        _json.ReadMember(name, [&](JsonValue value) { Json::Read(value, _read->*member); });
    }

private:
    friend class Json;
    JsonMembers(JsonValue json, const T* written, T* read) : _json(json), _written(written), _read(read) {}

    JsonValue _json;
    const T* _written;
    T* _read;
};
