/*
 * Sets one bit per named layer: "Default 3" gives bits 0 and 3, or 9, and a repeated name changes
 * nothing.
 */
#include "engine/scene/LayerMask.h"

#include <stdexcept>

#include "engine/base/Strings.h"

namespace engine {

LayerMask LayerMask::Parse(std::string_view names) {
    LayerMask mask;
    for (const std::string_view name : Words(names)) {
        const int layer = name == "Default" ? 0 : ParseInt(name);
        if (layer < 0 || layer > 31) throw std::invalid_argument("layers run from 0 to 31");
        mask.bits |= 1U << static_cast<unsigned>(layer);
    }
    return mask;
}

}  // namespace engine
