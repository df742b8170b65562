#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// The cards of one cost in the caster's hand leave play, and this card gains hype for each.
class DiscardAllCardsAndGiveHype final : public CardEffect {
public:
    static void Describe(engine::Type<DiscardAllCardsAndGiveHype>& type);

    int discardCardswithCost = 1;
    int hypeGain = 7;

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;
};
