#pragma once

#include <string>

#include "core/Localize/TextLocalization.h"

/// A slot as the player knows it: "Deck 1" for slot 0.
inline std::string DeckTitle(const std::string& deckKey, int slot) {
    return Localize::TextLocalization::Format("{0} {1}", Localize::TextLocalization::Localize(deckKey), slot + 1);
}
