#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// Moves the dearest card of a pile to the caster's hand.
class CardDrawHighestCost final : public CardEffect {
public:
    static void Describe(engine::Type<CardDrawHighestCost>& type);

    /// One card is drawn, whatever this says.
    int cardsToDraw = 0;
    /// The caster's own hand gives nothing.
    CardSourceOrTarget drawFrom = CardSourceOrTarget::Own_Hand;
    /// Settles a tie by chance instead of by the order of the pile.
    bool drawRandomly = false;

    bool NeedsItsCard() const override { return false; }

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;

    CardList GetSource(bool isPlayer) const;
};
