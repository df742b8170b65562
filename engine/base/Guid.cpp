/*
 * Makes, reads and prints identifiers kept as two 64-bit halves. TryParse tries each accepted
 * form, gathers the digits the form points out and reads sixteen into each half. ToString writes
 * the plain hyphenated form, which TryParse reads back to the same value.
 */
#include "engine/base/Guid.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr std::size_t kDigits = 32;
// Each # stands for one digit and anything else must match exactly, even the lower-case x. Each
// form needs kDigits of them, because TryParse cuts the digits in half by that number.
constexpr std::string_view kForms[] = {
    "################################",
    "########-####-####-####-############",
    "{########-####-####-####-############}",
    "(########-####-####-####-############)",
    "{0x########,0x####,0x####,{0x##,0x##,0x##,0x##,0x##,0x##,0x##,0x##}}",
};

/// The characters of `text` that stand where `form` has a digit; nothing when the rest differs.
std::string DigitsIn(std::string_view text, std::string_view form) {
    if (text.size() != form.size()) return {};
    std::string digits;
    for (std::size_t i = 0; i < form.size(); ++i) {
        if (form[i] == '#') {
            // Takes any character; whether it is a hexadecimal digit is left to ReadHalf.
            digits += text[i];
        } else if (form[i] != text[i]) {
            return {};
        }
    }
    return digits;
}

// from_chars stops at the first character that is no hexadecimal digit, so reaching the end proves
// that all sixteen were read. Sixteen digits fill 64 bits exactly and cannot overflow.
bool ReadHalf(const char* digits, std::uint64_t& half) {
    const char* end = digits + kDigits / 2;
    return std::from_chars(digits, end, half, 16).ptr == end;
}

}  // namespace

Guid Guid::New() {
    Guid guid;
    // Version 4, standard variant.
    guid._high = (Random::IdentifierBits() & ~0xF000ULL) | 0x4000ULL;
    // The shift clears the top two bits and the OR sets the first, so the fourth group starts with
    // 8, 9, a or b.
    guid._low = (Random::IdentifierBits() >> 2U) | (1ULL << 63U);
    return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    for (const std::string_view form : kForms) {
        const std::string digits = DigitsIn(Trim(text), form);
        Guid guid;
        if (!digits.empty() && ReadHalf(digits.data(), guid._high) && ReadHalf(&digits[kDigits / 2], guid._low)) {
            return guid;
        }
    }
    return std::nullopt;
}

Guid Guid::Parse(std::string_view text) {
    if (const auto guid = TryParse(text)) return *guid;
    throw std::invalid_argument(fmt::format("\"{}\" is not a GUID", text));
}

std::string Guid::ToString() const {
    // A high half of 0x0123456789abcdef prints as 01234567-89ab-cdef. The zero padding keeps the
    // length at 36.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", _high >> 32U, (_high >> 16U) & 0xFFFFU, _high & 0xFFFFU,
                       _low >> 48U, _low & 0xFFFFFFFFFFFFULL);
}

}  // namespace engine
