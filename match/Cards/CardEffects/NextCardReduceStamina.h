#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// The next card that the caster places this round costs less. A card that is free already does not use it up.
class NextCardReduceStamina final : public CardEffect {
public:
    static void Describe(engine::Type<NextCardReduceStamina>& type);

    int reducedStamina = 1;

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;
    void RevertEffect(const CardRef& card, bool isPlayer) override;

    void OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement zone);
    void AddBuff(CardScriptable& card);
    void ResetBuff();
    void ClearEvents();

    void OnTurnEnd() { ClearEvents(); }

    bool _isPlayer = false;
    CardRef _card;
    CardRef _buffedCard;
};
