/*
 * Converts text into the plain values that fields hold. Text that does not fit throws
 * `std::invalid_argument` without a position, which `Source::Located` adds further up. The vector
 * and number-list colour readers share one template, while hex colours and enum names are matched
 * here directly.
 */
#include "engine/data/Codec.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/base/Strings.h"

namespace engine {
namespace {

[[noreturn]] void Refuse(const Source& source, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", source.Text(), expected));
}

template <class Vector>
void ReadVector(const Source& source, Vector& value, std::size_t fewest, std::string_view expected) {
    const std::vector<float> numbers = ParseFloats(source.Text());
    if (numbers.size() == 1) {
        value = Vector(numbers[0]);
        return;
    }
    if (numbers.size() < fewest || numbers.size() > std::size_t{kNumberCount<Vector>}) Refuse(source, expected);
    for (std::size_t i = 0; i < numbers.size(); ++i) value[static_cast<int>(i)] = numbers[i];
}

}  // namespace

void ReadValue(const Source& source, bool& value) {
    if (source.Text() != "true" && source.Text() != "false") Refuse(source, "true or false");
    value = source.Text() == "true";
}

void ReadValue(const Source& source, int& value) {
    value = ParseInt(source.Text());
}

void ReadValue(const Source& source, float& value) {
    value = ParseFloat(source.Text());
}

void ReadValue(const Source& source, std::string& value) {
    value = source.Text();
}

void ReadValue(const Source& source, Vec2& value) {
    ReadVector(source, value, 2, "two numbers");
}

void ReadValue(const Source& source, Vec3& value) {
    ReadVector(source, value, 2, "two or three numbers");
}

void ReadValue(const Source& source, Vec4& value) {
    ReadVector(source, value, 4, "four numbers");
}

void ReadValue(const Source& source, Color& value) {
    const std::string_view text = source.Text();
    if (!text.starts_with('#')) {
        // Starting at 1 leaves alpha at 1 when three numbers are given. A single number sets all
        // four, alpha included.
        Vec4 numbers{1};
        ReadVector(source, numbers, 3, "a colour");
        value = Color::From(numbers);
        return;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // `sizeof` counts the literal's closing zero, which makes up for the '#': "RRGGBB" gives 7,
    // the length of "#RRGGBB".
    const bool hasAlpha = text.size() == sizeof "RRGGBBAA";
    // Parsing must stop exactly at the end, so one character that is no hex digit refuses the
    // text.
    if ((!hasAlpha && text.size() != sizeof "RRGGBB") || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        Refuse(source, "a colour");
    }
    // "#FF8000" becomes 0xFF8000FF, which gives red 1, green 128/255, blue 0 and alpha 1.
    if (!hasAlpha) bits = (bits << 8U) | 0xFFU;
    const auto channel = [bits](unsigned shift) { return static_cast<float>((bits >> shift) & 0xFFU) / 255.0f; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

int ReadEnum(const Source& source, std::span<const std::string_view> names) {
    const auto found = std::find(names.begin(), names.end(), source.Text());
    // The position in `names` becomes the enum's value. Empty names cannot be chosen, or empty
    // text would match one.
    if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin());

    std::string expected = "one of:";
    for (const std::string_view name : names) {
        if (!name.empty()) expected += fmt::format(" {}", name);
    }
    Refuse(source, expected);
}

}  // namespace engine
