#pragma once

#include "match/Cards/CardEffects/CostSharingEffect.h"

/// When the caster places another card and a partner is on the board, this card costs less until the round ends.
/// If it has been paid for, the difference comes back once.
class GainStaminaSpendingSpecificStamina final : public CostSharingEffect {
private:
    void RevertEffect(const CardRef& card, bool isPlayer) override;

    void OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement zone) override;
    void OnBoardAfterReturnCard(const CardPtr& card, PlayerType side) override;
    void ClearEvents() override;

    bool _gainStamina = false;
};
