#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A set of the 32 layers. Layer 0 is named "Default"; the others go by their numbers.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    /// Reads the names of its layers: "Default 3".
    static LayerMask Parse(std::string_view names);

    bool Contains(int layer) const { return ((bits >> static_cast<unsigned>(layer)) & 1U) != 0; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
