/*
 * Loads the card database from a resource on first use and copies its authored data into static
 * members, where other code reads it without an instance. InitializeCardsDatabase creates the
 * object, and Publish fills in the colours and the map of cards.
 */
#include "match/Cards/CardsDatabase.h"

#include <stdexcept>

#include "engine/data/Assets.h"
#include "engine/scene/Template.h"
#include "match/Cards/CardScriptable.h"
#include "match/Cards/DeckScriptable.h"

void CardsDatabase::Describe(engine::Type<CardsDatabase>& type) {
    type.Field("_hypeOnlyCardColor", &CardsDatabase::_hypeOnlyCardColor);
    type.Field("_buffCardColor", &CardsDatabase::_buffCardColor);
    type.Field("_debuffCardColor", &CardsDatabase::_debuffCardColor);
    type.Field("_blockingCardColor", &CardsDatabase::_blockingCardColor);
    type.Field("_specialCardColor", &CardsDatabase::_specialCardColor);
    type.Field("_allCardsDeck", &CardsDatabase::_allCardsDeck);
}

void CardsDatabase::InitializeCardsDatabase() {
    // Set first, so that a failed load is not tried again.
    if (std::exchange(_isInitialized, true)) return;

    const auto resource = engine::Assets::Resource<engine::Template>(CARDS_DATABASE_RESOURCE_PATH);
    if (!resource) {
        throw std::runtime_error("[CardsDatabase/InitializeCardsDatabase] CardsDatabase resource not found!");
    }
    // The component can be read only from an instantiated object, which is then kept when scenes
    // change.
    engine::Object& object = engine::Instantiate(resource);
    object.SetName(resource->Name());
    object.KeepAcrossLoads();
    if (const auto* database = object.Get<CardsDatabase>()) database->Publish();
}

// After a failed load, later calls do not throw again but return the map as far as it was filled.
const std::map<engine::Guid, CardPtr>& CardsDatabase::cardsByGUID() {
    InitializeCardsDatabase();
    return _cardsByGUID;
}

void CardsDatabase::Publish() const {
    HypeOnlyCardColor = _hypeOnlyCardColor;
    BuffCardColor = _buffCardColor;
    DebuffCardColor = _debuffCardColor;
    BlockingCardColor = _blockingCardColor;
    SpecialCardColor = _specialCardColor;

    // Without a deck the colours are still published and the map stays empty.
    if (!_allCardsDeck) return;
    for (const CardPtr& card : _allCardsDeck->cards) {
        // An identifier already in the map keeps its first card, and emplace returns that entry,
        // so the message can name both cards.
        const auto [known, isNew] = _cardsByGUID.emplace(card->baseID(), card);
        if (!isNew) {
            throw std::invalid_argument(fmt::format("The cards {} and {} have the same base identifier {}",
                                                    known->second->Name(), card->Name(), known->first.ToString()));
        }
    }
}
