/*
 * Reads the highest cost in the chosen pile, keeps only the cards tied at that cost and moves one
 * of them to the caster's hand. An empty list ends the effect before the dearest card is
 * dereferenced.
 */
#include "match/Cards/CardEffects/CardDrawHighestCost.h"

#include "match/Cards/CardEffects/Side.h"

using enum CardSourceOrTarget;

void CardDrawHighestCost::Describe(engine::Type<CardDrawHighestCost>& type) {
    type.Field("cardsToDraw", &CardDrawHighestCost::cardsToDraw).Min(1);
    type.Field("drawFrom", &CardDrawHighestCost::drawFrom);
    type.Field("drawRandomly", &CardDrawHighestCost::drawRandomly);
}

void CardDrawHighestCost::ExecuteEffect(const CardRef& /*card*/, bool isPlayer) {
    CardList candidates = GetSource(isPlayer);
    if (candidates.empty()) return;
    const int highestCost = Dearest(candidates)->energyCost();
    // Costs of 3, 5 and 5 leave the two fives, still in pile order.
    std::erase_if(candidates, [highestCost](const CardPtr& card) { return card->energyCost() != highestCost; });

    const Side caster(isPlayer);
    caster.PileOf(drawFrom).Move(drawRandomly ? PickAtRandom(candidates) : candidates.front(), caster.PileOf(Own_Hand));
}

CardList CardDrawHighestCost::GetSource(bool isPlayer) const {
    // The empty list makes ExecuteEffect return early, so a hand is not moved onto itself.
    return drawFrom == Own_Hand ? CardList() : Side(isPlayer).PileOf(drawFrom).Cards();
}
