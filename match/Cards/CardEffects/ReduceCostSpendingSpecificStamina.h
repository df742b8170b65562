#pragma once

#include "match/Cards/CardEffects/CostSharingEffect.h"

/// Once this card and a partner are on the board, this card costs less for good and the difference comes back.
class ReduceCostSpendingSpecificStamina final : public CostSharingEffect {
private:
    void RevertEffect(const CardRef& card, bool isPlayer) override;

    void OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement zone) override;
    void OnBoardAfterReturnCard(const CardPtr& card, PlayerType side) override;
};
