#include "match/Cards/CardEffects/CostSharingEffect.h"

#include <algorithm>

#include "match/Cards/CardEffects/Side.h"

void CostSharingEffect::Describe(engine::Type<CostSharingEffect>& type) {
    type.Field("valueSpent", &CostSharingEffect::valueSpent);
    type.Field("reducedCost", &CostSharingEffect::reducedCost);
}

void CostSharingEffect::ExecuteEffect(const CardRef& card, bool isPlayer) {
    Attach(GameEvents::CardPlacement, &CostSharingEffect::OnCardPlacement);
    Attach(GameEvents::BoardAfterReturnCard, &CostSharingEffect::OnBoardAfterReturnCard);
    Attach(GameEvents::TurnEnd, &CostSharingEffect::OnTurnEnd);
    _card = card;
    _isPlayer = isPlayer;
}

void CostSharingEffect::ClearEvents() {
    if (_usedEffect) DetachHandlers();
}

void CostSharingEffect::DetachHandlers() {
    DetachAll();
}

bool CostSharingEffect::HasPartner() const {
    return std::ranges::any_of(Side(_isPlayer).Board(), [this](const CardPtr& card) {
        return card != _card && card->energyCost() == valueSpent;
    });
}

bool CostSharingEffect::CanRepay() const {
    return Side(_isPlayer).Energy() >= _refund;
}

int CostSharingEffect::GiveSaving() {
    _usedEffect = true;
    return AddDiscount(*_card, reducedCost);
}

void CostSharingEffect::WithdrawSaving() {
    _usedEffect = false;
    RemoveDiscount(*_card, reducedCost);
}
