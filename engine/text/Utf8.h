#pragma once

#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty. Malformed UTF-8 gives `kReplacementCharacter`, and never
/// swallows the sound character after it.
char32_t TakeCharacter(std::string_view& text);

}  // namespace engine
