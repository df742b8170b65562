#include "game/Types.h"

#include "engine/data/Type.h"

namespace game {

using engine::RegisterType;

void RegisterTypes() {}

}  // namespace game
