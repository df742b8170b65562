#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// Shuffles the caster's hand into its deck, then draws `amount` cards.
class ShuffleAndDraw final : public CardEffect {
public:
    static void Describe(engine::Type<ShuffleAndDraw>& type);

    int amount = 0;

    bool NeedsItsCard() const override { return false; }

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;
};
