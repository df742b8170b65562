/*
 * Turns member names back into the integer keys of a map.
 */
#include "core/DataManagement/Serializers/Json.h"

#include <charconv>

void Json::ReadName(const std::string& name, int& key) {
    const char* const end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, key);
    // The second test refuses names such as "12a", where parsing stops early.
    if (error != std::errc() || stop != end) throw JsonError("the name \"" + name + "\" is no 32-bit integer");
}
