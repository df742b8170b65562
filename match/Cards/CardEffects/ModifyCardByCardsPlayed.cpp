/*
 * Counts the cards that the caster played, then puts a single modifier, scaled by that count, on
 * one random card. The kind of modifier decides through ReceiverOf which side that card is sought
 * on, and the search flags decide in which piles.
 */
#include "match/Cards/CardEffects/ModifyCardByCardsPlayed.h"

#include "match/Cards/CardEffects/Side.h"
#include "match/Flow/Arithmetic.h"

void ModifyCardByCardsPlayed::Describe(engine::Type<ModifyCardByCardsPlayed>& type) {
    type.Field("filterPlayedByType", &ModifyCardByCardsPlayed::filterPlayedByType);
    type.Field("playedCardsType", &ModifyCardByCardsPlayed::playedCardsType);
    type.Field("perCardValue", &ModifyCardByCardsPlayed::perCardValue);
    type.Field("countSelf", &ModifyCardByCardsPlayed::countSelf);
    type.Field("effectType", &ModifyCardByCardsPlayed::effectType);
    type.Field("attribute", &ModifyCardByCardsPlayed::attribute);
    type.Field("searchHand", &ModifyCardByCardsPlayed::searchHand);
    type.Field("searchDeck", &ModifyCardByCardsPlayed::searchDeck);
    type.Field("searchDiscard", &ModifyCardByCardsPlayed::searchDiscard);
    type.Field("filterAffectedByType", &ModifyCardByCardsPlayed::filterAffectedByType);
    type.Field("affectedType", &ModifyCardByCardsPlayed::affectedType);
}

void ModifyCardByCardsPlayed::ExecuteEffect(const CardRef& card, bool isPlayer) {
    const Side caster(isPlayer);
    CardList played = filterPlayedByType ? OfType(caster.Played(), playedCardsType) : caster.Played();
    // Works on the local list, so the record of played cards stays whole.
    if (!countSelf) Remove(played, card.Get());
    // With nothing counted, the modifier would be 0, so no card is picked.
    if (played.empty()) return;

    if (const CardPtr affected = PickTarget(caster.ReceiverOf(effectType).Type())) {
        // Three counted cards at a perCardValue of 2 give one modifier of 6, or 4 if one of them
        // was this card and countSelf is off.
        affected->AddModifier(attribute, effectType, Product(Count(played), perCardValue));
    }
}

CardPtr ModifyCardByCardsPlayed::PickTarget(PlayerType side) const {
    const CardsManager& cards = *CardsManager::Instance;
    if (!filterAffectedByType) return cards.FindRandomCard(side, searchHand, searchDeck, searchDiscard, false);
    return cards.FindRandomCardOfType(affectedType, side, searchHand, searchDeck, searchDiscard, false);
}
