/*
 * Reads the markup once from front to back with a stack of open tags, whose top holds the format
 * in force. Where a known tag stands it changes the stack; otherwise one character is taken and,
 * if printable, stored with that format. Characters and formats therefore grow together and share
 * their indices.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/text/TextStyle.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// In bytes, both brackets included, so a stray '<' does not send the search through the whole
// text.
constexpr size_t kLongestTag = 48;
constexpr unsigned kLargestPercentage = 1000;

struct OpenTag {
    std::string_view name;
    TextFormat format;
};

// The digits must be a number to their very end: "12px" and an empty text give nothing.
std::optional<unsigned> ParseNumber(std::string_view digits, int base) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(number) : std::nullopt;
}

/// What the tag makes of `format`; nothing when it is not a tag after all.
std::optional<TextFormat> Apply(std::string_view name, std::string_view value, TextFormat format) {
    if (name == "style") {
        format.style = TextStyle::Named(value);
        if (!format.style) return std::nullopt;
        format.color = format.style->color;
    } else if (name == "color" && value.size() == 7 && value.starts_with('#')) {
        const std::optional<unsigned> rgb = ParseNumber(value.substr(1), 16);
        if (!rgb) return std::nullopt;
        // "#FF8000" gives 255, 128 and 0, then 1, about 0.5 and 0.
        format.color = Color::From(Vec4(*rgb >> 16, *rgb >> 8 & 255, *rgb & 255, 255) / 255.0f);
    } else if (name == "size" && value.ends_with('%')) {
        // An unreadable number becomes 0 and is refused with it. The scale replaces the enclosing
        // one: 50% inside 200% gives 0.5, not 1.
        const unsigned percentage = ParseNumber(value.substr(0, value.size() - 1), 10).value_or(0);
        if (percentage == 0 || percentage > kLargestPercentage) return std::nullopt;
        format.scale = static_cast<float>(percentage) / 100;
    } else {
        return std::nullopt;
    }
    return format;
}

/// Takes a tag off the front of `markup`, if one stands there. A closing tag ends whatever was opened inside it too.
bool TakeTag(std::string_view& markup, std::vector<OpenTag>& open) {
    if (!markup.starts_with('<')) return false;
    const size_t end = markup.substr(0, kLongestTag).find('>');
    if (end == std::string_view::npos) return false;
    const std::string_view tag = markup.substr(1, end - 1);

    if (tag.starts_with('/')) {
        // The bottom entry is the text's own format and is left out of the search, so the stack
        // never runs empty and `open.back()` stays valid.
        const auto last = open.rend() - 1;
        const auto opened =
            std::find_if(open.rbegin(), last, [&](const OpenTag& o) { return o.name == tag.substr(1); });
        if (opened == last) return false;
        // A reverse iterator's base is one past its element, hence the step back.
        open.erase(opened.base() - 1, open.end());
    } else {
        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, equals);
        const std::optional<TextFormat> format = Apply(name, tag.substr(equals + 1), open.back().format);
        if (!format) return false;
        open.push_back({name, *format});
    }
    markup.remove_prefix(end + 1);
    return true;
}

/// Leaves the line feed as the only control character.
std::optional<char32_t> Printable(char32_t character) {
    if (character == U'\t') return U' ';
    if (character == U'\n' || character == U'\u2028' || character == U'\u2029') return U'\n';
    if (character < 0x20 || (character >= 0x7F && character < 0xA0)) return std::nullopt;
    return character;
}

}  // namespace

RichText RichText::Parse(std::string_view markup, const std::shared_ptr<const TextStyle>& style) {
    RichText text;
    std::vector<OpenTag> open{{.format = {style, style->color}}};
    while (!markup.empty()) {
        // A '<' that begins no tag is taken below as an ordinary character.
        if (TakeTag(markup, open)) continue;
        if (const std::optional<char32_t> character = Printable(TakeCharacter(markup))) {
            text.characters += *character;
            text.formats.push_back(open.back().format);
        }
    }
    return text;
}

}  // namespace engine
