/*
 * Fills the card limit of the deck builder's config into a localised message, and uses a newly
 * constructed config when there is no builder.
 */
#include "game/UI/Decks/DeckErrorTextLocalize.h"

#include "core/Localize/TextLocalization.h"
#include "engine/scene/Scenes.h"
#include "game/UI/Decks/DeckBuilding.h"
#include "match/Cards/DecksConfigScriptable.h"

void DeckErrorTextLocalize::Describe(engine::Type<DeckErrorTextLocalize>& type) {
    type.Base<TextLocalize>();
    type.Field("deckBuilding", &DeckErrorTextLocalize::deckBuilding);
}

std::string DeckErrorTextLocalize::Localize() {
    const auto& builder = GetDeckBuilding();
    const int limit = builder ? builder->DecksConfig()->maxDeckCount : DecksConfigScriptable().maxDeckCount;
    return Localize::TextLocalization::Format(TextLocalize::Localize(), limit);
}

const engine::Ref<DeckBuilding>& DeckErrorTextLocalize::GetDeckBuilding() {
    // Inactive objects count too, so a closed deck screen is found. A hit is kept, while a miss is
    // searched for again on the next call.
    if (!deckBuilding) deckBuilding = engine::Scenes::FindFirst<DeckBuilding>(engine::Include::Inactive);
    return deckBuilding;
}
