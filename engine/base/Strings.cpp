/*
 * Cuts text into pieces and reads numbers from them. Trim, Split and Words answer views into the
 * caller's text, which must outlive them. ParseFloats joins the steps: Words finds the pieces and
 * ParseNumber reads each or throws.
 */
#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

template <class Number>
Number ParseNumber(std::string_view text, const char* kind) {
    text = Trim(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text, so "12px" fails, as does an empty text. from_chars
    // accepts "inf" and "nan" for floats, which isfinite then refuses.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, kind));
    }
    return number;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty
    // piece.
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        // At the last word find_first_of answers npos, and substr then takes all that is left.
        // Trimming on each pass swallows runs of spaces, so no word is empty.
        words.push_back(text.substr(0, text.find_first_of(kSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

int ParseInt(std::string_view text) {
    return ParseNumber<int>(text, "a whole number");
}

float ParseFloat(std::string_view text) {
    return ParseNumber<float>(text, "a number");
}

std::vector<float> ParseFloats(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : Words(text)) numbers.push_back(ParseFloat(word));
    return numbers;
}

}  // namespace engine
