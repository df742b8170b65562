/*
 * Reports the use of a dead reference.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

#include "engine/base/Names.h"

namespace engine {

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = NameOf(pointerType);
    // Cuts the pointer's star: "Curve*" becomes "Curve".
    name.pop_back();
    throw std::logic_error("Followed an empty or destroyed reference to " + name);
}

}  // namespace engine
