#pragma once

// The core services. Their words: a record is a saved `ISaveableData`, loaded and saved by `DataManager` through a
// back end (the device's store; the hosted service's, in Playfab/, is kept code that the game does not link); the
// wallet is `Currency`, and its coins are "SC". Of the match they know the shared enums, in which the rival is
// `PlayerType::Rival`, and a card's hype is `CardVariableAttributes::Score`.

namespace core {

/// Makes the core services' components and assets known to data.
void RegisterTypes();

}  // namespace core
