/*
 * Removes each card in the caster's hand whose current cost matches, and buffs this card once per
 * removal, so three matches at a hypeGain of 7 give 21.
 */
#include "match/Cards/CardEffects/DiscardAllCardsAndGiveHype.h"

#include "match/Cards/CardEffects/Side.h"

using enum CardSourceOrTarget;

void DiscardAllCardsAndGiveHype::Describe(engine::Type<DiscardAllCardsAndGiveHype>& type) {
    type.Field("discardCardswithCost", &DiscardAllCardsAndGiveHype::discardCardswithCost);
    type.Field("hypeGain", &DiscardAllCardsAndGiveHype::hypeGain);
}

void DiscardAllCardsAndGiveHype::ExecuteEffect(const CardRef& card, bool isPlayer) {
    const Pile hand = Side(isPlayer).PileOf(Own_Hand);
    // Loops over a copy, because Remove changes the hand along the way.
    for (const CardPtr& held : CardList(hand.Cards())) {
        if (held->energyCost() != discardCardswithCost) continue;
        hand.Remove(held);
        AddHype(*card, hypeGain);
    }
}
