#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// Two random cards of a hand exchange their base cost or base hype.
class SwapAttributes final : public CardEffect {
public:
    static void Describe(engine::Type<SwapAttributes>& type);

    CardEffectTarget targetPlayer = CardEffectTarget::Self;
    CardVariableAttributes attribute = CardVariableAttributes::Score;

    bool NeedsItsCard() const override { return false; }

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;

    static void SwapCardAttributes(CardScriptable& x, CardScriptable& y, CardVariableAttributes swapped);
};
