#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace engine {

/// The engine's hash of a name (FNV-1a).
constexpr std::int32_t HashName(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    return static_cast<std::int32_t>(hash);
}

/// A type's name with its namespaces.
std::string FullNameOf(const std::type_info& type);
/// A type's name without its namespaces.
std::string NameOf(const std::type_info& type);

namespace detail {

inline constexpr std::size_t kMaxEnumMembers = 40;

// The compiler spells the argument "[Value = Side::Rival]" for a member and "[Value = (Side)7]" for any other number.
template <auto Value>
constexpr std::string_view MemberName() {
    constexpr std::string_view kSignature = __PRETTY_FUNCTION__;
    constexpr std::size_t kStart = kSignature.find_last_of(": )") + 1;
    if (kSignature[kStart] >= '0' && kSignature[kStart] <= '9') return {};
    return kSignature.substr(kStart, kSignature.size() - kStart - 1);
}

template <class E, std::size_t... I>
constexpr std::array<std::string_view, sizeof...(I)> MemberNames(std::index_sequence<I...>) {
    return {MemberName<static_cast<E>(I)>()...};
}

}  // namespace detail

/// The names of a scoped enum's members by value; empty where a value has none.
template <class E>
std::span<const std::string_view> EnumNames() {
    static constexpr auto kNames = detail::MemberNames<E>(std::make_index_sequence<detail::kMaxEnumMembers>());
    return kNames;
}

/// The member's name, or the number when the value is no member.
template <class E>
std::string EnumName(E value) {
    const auto names = EnumNames<E>();
    const auto index = static_cast<std::size_t>(value);
    if (index < names.size() && !names[index].empty()) return std::string(names[index]);
    return std::to_string(static_cast<int>(value));
}

}  // namespace engine
