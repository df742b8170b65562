#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// Adds to the caster's round score when the caster resolves first.
class IncreaseHypeScoreOfFirst final : public CardEffect {
public:
    static void Describe(engine::Type<IncreaseHypeScoreOfFirst>& type);

    /// Has no bearing on the effect.
    CardEffectTarget target = CardEffectTarget::Self;
    int hypeScoreAmount = 0;

    bool NeedsItsCard() const override { return false; }

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;
};
