#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// Discards random cards from a side's hand.
class DiscardCard final : public CardEffect {
public:
    static void Describe(engine::Type<DiscardCard>& type);

    CardEffectTarget target = CardEffectTarget::Self;
    int amount = 1;

    bool NeedsItsCard() const override { return false; }

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;

    /// -1 for an empty hand.
    static int GetCardIndexToDiscard(const CardList& hand);
};
