/*
 * Gives the saving when the caster's side places another card while a partner is on the board, and
 * pays the difference back if this card is already there. Taking cards back or ending the round
 * withdraws it.
 */
#include "match/Cards/CardEffects/GainStaminaSpendingSpecificStamina.h"

#include "match/Cards/CardEffects/Side.h"

void GainStaminaSpendingSpecificStamina::RevertEffect(const CardRef& /*card*/, bool /*isPlayer*/) {
    // The reduced cost has just been refunded, which with the earlier refund makes up what was paid.
    if (_usedEffect) WithdrawSaving();
    _isPlaced = _gainStamina = false;
    DetachHandlers();
}

void GainStaminaSpendingSpecificStamina::OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement zone) {
    if (side != Side(_isPlayer).Type()) return;
    FollowThisCard(card, zone);
    if (zone != CardPlacement::Board || card == _card || _usedEffect || !HasPartner()) return;

    const int saved = GiveSaving(card);
    if (!_isPlaced || _gainStamina) return;
    _gainStamina = true;
    // Keeps what GainEnergy answers, as this is the sum to be repaid later.
    _refund = Side(_isPlayer).GainEnergy(saved);
}

void GainStaminaSpendingSpecificStamina::OnBoardAfterReturnCard(const CardPtr& card, PlayerType /*side*/) {
    if (!_isPlayer) return;
    // TakingBackUndoesSaving may replace _partner, so it is asked only while a saving is in force.
    if (!_usedEffect || !TakingBackUndoesSaving(card) || !CanRepay()) return;

    WithdrawSaving();
    if (std::exchange(_gainStamina, false)) Side(PlayerType::Player).LoseEnergy(_refund);
}

void GainStaminaSpendingSpecificStamina::ClearEvents() {
    // Comes first, because WithdrawSaving clears _usedEffect and the handlers would then stay
    // attached.
    CostSharingEffect::ClearEvents();
    if (_usedEffect) WithdrawSaving();
}
