#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// Puts a copy of a random card of a pile into the caster's hand.
class CopyRandomCard final : public CardEffect {
public:
    static void Describe(engine::Type<CopyRandomCard>& type);

    /// On a card of the rival, `Rival_Hand` and `Rival_Deck` mean the rival's own.
    CardSourceOrTarget target = CardSourceOrTarget::Own_Hand;

    bool NeedsItsCard() const override { return false; }

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;
};
