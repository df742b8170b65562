#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A 128-bit identifier, ordered like its text. The default one is all zero.
class Guid {
public:
    static Guid New();
    /// Reads 32 digits in either case: bare, hyphenated, hyphenated in braces or parentheses, or as
    /// "{0x…,0x…,0x…,{0x…,…}}".
    static std::optional<Guid> TryParse(std::string_view text);
    /// Throws `std::invalid_argument` where `TryParse` answers nothing.
    static Guid Parse(std::string_view text);

    bool IsEmpty() const { return *this == Guid(); }
    /// 36 characters: lower-case digits in groups of 8, 4, 4, 4 and 12.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;

private:
    std::uint64_t _high = 0;
    std::uint64_t _low = 0;
};

}  // namespace engine
