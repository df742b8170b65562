#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// Makes random cards in the player's hand cheaper, whichever side casts it. A card may be picked more than once.
class ReduceRandomCardsCost final : public CardEffect {
public:
    static void Describe(engine::Type<ReduceRandomCardsCost>& type);

    int cardsAmount = 1;
    int reducedCost = 2;

    bool NeedsItsCard() const override { return false; }

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;
};
