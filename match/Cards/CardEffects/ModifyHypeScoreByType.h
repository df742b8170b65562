#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// This card gains hype if the opponent played a card of `cardType` this round.
class ModifyHypeScoreByType final : public CardEffect {
public:
    static void Describe(engine::Type<ModifyHypeScoreByType>& type);

    /// Has no bearing on the effect.
    CardEffectTarget target = CardEffectTarget::Self;
    int totalScore = 0;
    CardType cardType = CardType::HypeOnly;

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;

    bool ValidateCardsInTurn(const CardList& cards) const;
};
