#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// The next card that the caster places this round has the hype that it has then multiplied.
class NextCardMultipler final : public CardEffect {
public:
    static void Describe(engine::Type<NextCardMultipler>& type);

    int multiplyFactor = 2;

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;
    void RevertEffect(const CardRef& card, bool isPlayer) override;

    void OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement zone);
    void ClearEvents();

    void OnTurnResolutionStarted() { ClearEvents(); }
    void OnMatchEnd() { ClearEvents(); }

    CardRef _selfCard;
    CardRef _affectedCard;
    bool _isPlayer = false;
    int _appliedBonus = 0;
};
