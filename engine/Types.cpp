#include "engine/Types.h"

#include "engine/scene/Object.h"

namespace engine {

void RegisterTypes() {
    RegisterType<Object>();
}

}  // namespace engine
