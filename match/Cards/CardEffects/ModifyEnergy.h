#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// Changes the caster's own energy.
class ModifyEnergy final : public CardEffect {
public:
    static void Describe(engine::Type<ModifyEnergy>& type);

    /// Only picks the direction: the player gains under `Self` and loses under `Rival`, the rival the other way round.
    CardEffectTarget target = CardEffectTarget::Self;
    int energyToAddOrSubtract = 0;

    bool NeedsItsCard() const override { return false; }

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;
    void RevertEffect(const CardRef& card, bool isPlayer) override;

    /// What the energy really changed by, so that a take-back cannot make energy out of nothing.
    int _change = 0;
};
