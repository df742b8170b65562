/*
 * Describes a deck's name and cards to the engine, reading a missing name as an empty one and
 * storing an empty one as missing.
 */
#include "match/Cards/DeckScriptable.h"

#include "match/Cards/CardScriptable.h"

void DeckScriptable::Describe(engine::Type<DeckScriptable>& type) {
    type.Property(
        "deckName", [](const DeckScriptable& deck) { return deck.deckName.value_or(""); },
        [](DeckScriptable& deck, std::string name) {
            deck.deckName = name.empty() ? std::nullopt : std::optional(std::move(name));
        });
    type.Field("cards", &DeckScriptable::cards);
}
