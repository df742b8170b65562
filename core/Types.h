#pragma once

namespace core {

/// Makes the core services' components and assets known to data.
void RegisterTypes();

}  // namespace core
