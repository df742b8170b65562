/*
 * Keeps the books for a discount that lasts while a partner is on the board, and leaves the timing
 * to derived classes. ExecuteEffect remembers the card and its side and attaches the handlers. A
 * placement handler then calls GiveSaving, and a return handler asks TakingBackUndoesSaving before
 * it calls WithdrawSaving. Turn end goes through the virtual ClearEvents.
 */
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

CardPtr CostSharingEffect::FirstPartner() const {
    const CardList& board = Side(_isPlayer).Board();
    // The card itself is skipped, since it may cost valueSpent too and would become its own
    // partner.
    const auto partner = std::ranges::find_if(
        board, [this](const CardPtr& card) { return card != _card && card->energyCost() == valueSpent; });
    return partner == board.end() ? nullptr : *partner;
}

bool CostSharingEffect::CanRepay() const {
    return Side(_isPlayer).Energy() >= _refund;
}

int CostSharingEffect::GiveSaving(const CardPtr& givenBy) {
    _usedEffect = true;
    _givenBy = givenBy.get();
    // The partner can be the card just placed or one that was there before it.
    _partner = FirstPartner().get();
    return AddDiscount(*_card, reducedCost);
}

void CostSharingEffect::WithdrawSaving() {
    _usedEffect = false;
    _givenBy = _partner = nullptr;
    // Takes off the full reducedCost that was added, not the smaller fall in cost that GiveSaving
    // may have answered.
    RemoveDiscount(*_card, reducedCost);
}

bool CostSharingEffect::TakingBackUndoesSaving(const CardPtr& card) {
    if (card == _givenBy) return true;
    if (card != _partner) return false;
    // Another partner carries the saving on.
    _partner = FirstPartner().get();
    // Null means that no partner is left. The search relies on the returned card being off the
    // board already, or it would find that card again.
    return !_partner;
}

void CostSharingEffect::FollowThisCard(const CardPtr& card, CardPlacement zone) {
    if (card == _card) _isPlaced = zone == CardPlacement::Board;
}
