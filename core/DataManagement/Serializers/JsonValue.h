#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

/// The text is no JSON, or not the JSON that was expected.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One value of a document being read or written. It keeps the JSON library out of the records' headers.
/// Reading converts nothing: a value of another kind throws `JsonError`.
class JsonValue {
public:
    using Visit = std::function<void(JsonValue value)>;

    /// Hands the text's top value to `read`.
    static void Parse(std::string_view text, const Visit& read);
    /// The compact text of what `write` makes of a null.
    static std::string Print(const Visit& write);

    bool IsNull() const;
    void Get(bool& value) const;
    void Get(int& value) const;
    void Get(std::string& value) const;
    void ForEachElement(const Visit& read) const;
    void ForEachMember(const std::function<void(const std::string& name, JsonValue value)>& read) const;
    void RequireObject() const;
    /// Does nothing when the object has no such member.
    void ReadMember(const char* name, const Visit& read) const;

    void Set(bool value);
    void Set(int value);
    void Set(const std::string& value);
    void MakeArray();
    void MakeObject();
    /// These answer a new null, which is good until the next one is added.
    JsonValue AddElement();
    JsonValue AddMember(const std::string& name);

private:
    explicit JsonValue(nlohmann::ordered_json& value) : _value(&value) {}
    void Expect(bool isExpected, std::string_view expected) const;

    nlohmann::ordered_json* _value;
};
