#pragma once

namespace engine {

/// Makes the engine's components and assets known to data.
void RegisterTypes();

}  // namespace engine
