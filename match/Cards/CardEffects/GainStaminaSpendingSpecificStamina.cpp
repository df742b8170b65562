#include "match/Cards/CardEffects/GainStaminaSpendingSpecificStamina.h"

#include "match/Cards/CardEffects/Side.h"

void GainStaminaSpendingSpecificStamina::RevertEffect(const CardRef& /*card*/, bool /*isPlayer*/) {
    // The reduced cost has just been refunded, which with the earlier refund makes up what was paid.
    if (_usedEffect) WithdrawSaving();
    _isPlaced = _gainStamina = false;
    DetachHandlers();
}

void GainStaminaSpendingSpecificStamina::OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement zone) {
    if (zone != CardPlacement::Board || side != Side(_isPlayer).Type()) return;
    if (card == _card) {
        _isPlaced = true;
        return;
    }
    if (_usedEffect || !HasPartner()) return;

    _givenBy = card.get();
    const int saved = GiveSaving();
    if (!_isPlaced || _gainStamina) return;
    _gainStamina = true;
    _refund = Side(_isPlayer).GainEnergy(saved);
}

void GainStaminaSpendingSpecificStamina::OnBoardAfterReturnCard(const CardPtr& card, PlayerType /*side*/) {
    if (!_isPlayer) return;
    if (card == _card) _isPlaced = false;
    // Taking back the card whose placement gave the saving takes the saving back, whatever partner stays.
    const bool undoesSaving = card == _givenBy;
    if (!_usedEffect || (HasPartner() && !undoesSaving) || !CanRepay()) return;

    WithdrawSaving();
    if (std::exchange(_gainStamina, false)) Side(PlayerType::Player).LoseEnergy(_refund);
}

void GainStaminaSpendingSpecificStamina::ClearEvents() {
    CostSharingEffect::ClearEvents();
    if (_usedEffect) WithdrawSaving();
}
