#pragma once

namespace game {

/// Makes the components and assets of start-up, the menus and progression known to data.
void RegisterTypes();

}  // namespace game
