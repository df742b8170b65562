#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// This card gains hype while it is one of at least `totalCards` cards on its board or, with `isAlone`, the only one.
class ModifyHypeScoreWithCombination final : public CardEffect {
public:
    static void Describe(engine::Type<ModifyHypeScoreWithCombination>& type);

    /// Has no bearing on the effect.
    CardEffectTarget target = CardEffectTarget::Self;
    bool isAlone = false;
    int totalCards = 0;
    int totalScore = 0;

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;
    void RevertEffect(const CardRef& card, bool isPlayer) override;

    void ValidateIncrease();
    void IncreaseHypeScore();
    void DecreaseHypeScore();
    void OnTurnEnd();
    void ClearEvents();

    void OnMatchEnd() { ClearEvents(); }

    CardRef _card;
    bool _isPlayer = false;
    bool _hypeScoreIncreased = false;
};
