#pragma once

#include <optional>
#include <string>

#include "engine/data/Asset.h"
#include "match/Cards/CardList.h"

/// A list of cards, authored or built by the player.
class DeckScriptable final : public engine::Asset {
public:
    static void Describe(engine::Type<DeckScriptable>& type);

    /// The decks that the player builds have none.
    std::optional<std::string> deckName;
    CardList cards;
};
