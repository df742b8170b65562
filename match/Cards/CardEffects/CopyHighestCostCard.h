#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// Puts a copy of a pile's dearest card into the caster's hand.
class CopyHighestCostCard final : public CardEffect {
public:
    static void Describe(engine::Type<CopyHighestCostCard>& type);

    CardSourceOrTarget target = CardSourceOrTarget::Own_Hand;

    bool NeedsItsCard() const override { return false; }

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;

    static CardPtr GetHighestCostCard(const CardList& cards) { return Dearest(cards); }
};
