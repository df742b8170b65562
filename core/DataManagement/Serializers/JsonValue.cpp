#include "core/DataManagement/Serializers/JsonValue.h"

#include <fmt/core.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

namespace {

using Document = nlohmann::ordered_json;

/// Far deeper than any record. The library copies values recursively, so without a limit a text could end the stack.
constexpr int kDeepestNesting = 32;
/// Far more than any record has. The library searches all of an object's members for each one that it adds.
constexpr int kMostMembers = 10'000;

// The library's own hook would do for this, but makes the time to read a list grow with the square of its length.
void CheckLimits(std::string_view text) {
    int depth = 0;
    int members = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            isInString = !isInString;
        } else if (isInString) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepestNesting) throw JsonError("the values are nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == ':') {
            if (++members > kMostMembers) throw JsonError("the text has too many members");
        }
    }
}

bool FitsAnInt(const Document& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

void JsonValue::Parse(std::string_view text, const Visit& read) {
    // The library would take it for the end of the text and overlook the rest.
    if (text.find('\0') != std::string_view::npos) throw JsonError("the text holds a zero byte");
    CheckLimits(text);
    Document document;
    try {
        document = Document::parse(text);
    } catch (const Document::exception& error) {
        throw JsonError(error.what());
    }
    read(JsonValue(document));
}

std::string JsonValue::Print(const Visit& write) {
    Document document;
    write(JsonValue(document));
    try {
        return document.dump();
    } catch (const Document::exception& error) {
        throw JsonError(error.what());
    }
}

bool JsonValue::IsNull() const {
    return _value->is_null();
}

void JsonValue::Get(bool& value) const {
    Expect(_value->is_boolean(), "true or false");
    _value->get_to(value);
}

void JsonValue::Get(int& value) const {
    Expect(FitsAnInt(*_value), "a 32-bit integer");
    _value->get_to(value);
}

void JsonValue::Get(std::string& value) const {
    Expect(_value->is_string(), "a string");
    _value->get_to(value);
}

void JsonValue::ForEachElement(const Visit& read) const {
    Expect(_value->is_array(), "an array");
    for (Document& element : *_value) read(JsonValue(element));
}

void JsonValue::ForEachMember(const std::function<void(const std::string&, JsonValue)>& read) const {
    RequireObject();
    for (auto member = _value->begin(); member != _value->end(); ++member) read(member.key(), JsonValue(*member));
}

void JsonValue::RequireObject() const {
    Expect(_value->is_object(), "an object");
}

void JsonValue::ReadMember(const char* name, const Visit& read) const {
    const auto member = _value->find(name);
    if (member == _value->end()) return;
    try {
        read(JsonValue(*member));
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", name, error.what()));
    }
}

void JsonValue::Set(bool value) {
    *_value = value;
}

void JsonValue::Set(int value) {
    *_value = value;
}

void JsonValue::Set(const std::string& value) {
    *_value = value;
}

void JsonValue::MakeArray() {
    *_value = Document::array();
}

void JsonValue::MakeObject() {
    *_value = Document::object();
}

JsonValue JsonValue::AddElement() {
    return JsonValue(_value->emplace_back());
}

JsonValue JsonValue::AddMember(const std::string& name) {
    return JsonValue((*_value)[name]);
}

void JsonValue::Expect(bool isExpected, std::string_view expected) const {
    if (!isExpected) throw JsonError(fmt::format("expected {} in place of this {}", expected, _value->type_name()));
}
