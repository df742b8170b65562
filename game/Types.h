#pragma once

// Start-up, the menus and progression. Their words are those of the match (docs/glossary.md); `Zadad` names the
// purchase behind the menu's store. The older screens in _OLD_Scripts/ and the remote store are kept code, in
// libraries of their own that the game does not link.

namespace game {

/// Makes the components and assets of start-up, the menus and progression known to data.
void RegisterTypes();

}  // namespace game
