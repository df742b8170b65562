/*
 * Decodes UTF-8 one character at a time, shortening the caller's view by the bytes it used.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine {

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xE2 has three, and its low four bits begin the character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }

    // Longer forms than needed are refused: 0xC0 0x80 decodes to 0, below 0x80.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool overlong = character < kSmallestOfLength[length];
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return overlong || surrogate || character > 0x10FFFF ? kReplacementCharacter : character;
}

}  // namespace engine
