#pragma once

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace playtest {

/// Throws `std::invalid_argument` unless the whole word is a number from `min` to `max`.
template <class T>
T ParseNumber(std::string_view word, T min, T max) {
    T number{};
    const char* const last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, number);
    if (error == std::errc() && end == last && number >= min && number <= max) return number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
}

}  // namespace playtest
