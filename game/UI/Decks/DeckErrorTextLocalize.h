#pragma once

#include "core/Localize/TextLocalize.h"

class DeckBuilding;

/// A localised label whose "{0}" is the number of cards in a complete deck.
class DeckErrorTextLocalize final : public Localize::TextLocalize {
public:
    engine::Ref<DeckBuilding> deckBuilding;

    static void Describe(engine::Type<DeckErrorTextLocalize>& type);

    /// Without a deck builder it names the default limit.
    std::string Localize() override;
    /// The one it was given, or else the first in the loaded scenes, if there is one.
    const engine::Ref<DeckBuilding>& GetDeckBuilding();
};
