#pragma once

#include <string_view>
#include <vector>

namespace engine {

std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The runs of characters between white space.
std::vector<std::string_view> Words(std::string_view text);

/// These throw `std::invalid_argument` unless the whole text is finite numbers.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
std::vector<float> ParseFloats(std::string_view text);

}  // namespace engine
