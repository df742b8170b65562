#include "match/Cards/CardEffects/ReduceCostSpendingSpecificStamina.h"

#include "match/Cards/CardEffects/Side.h"

void ReduceCostSpendingSpecificStamina::RevertEffect(const CardRef& card, bool /*isPlayer*/) {
    if (!_isPlayer || card != _card) return;
    _isPlaced = false;
    // The reduced cost has just been refunded, which with the earlier refund makes up what was paid.
    if (_usedEffect) WithdrawSaving();
}

void ReduceCostSpendingSpecificStamina::OnCardPlacement(const CardPtr& card, PlayerType /*side*/, CardPlacement zone) {
    if (zone != CardPlacement::Board) return;
    if (card == _card) _isPlaced = true;

    const Side caster(_isPlayer);
    if (!_isPlaced || _usedEffect || caster.Board().size() < 2 || !HasPartner()) return;
    _refund = caster.GainEnergy(GiveSaving());
}

void ReduceCostSpendingSpecificStamina::OnBoardAfterReturnCard(const CardPtr& card, PlayerType /*side*/) {
    if (!_isPlayer || card == _card || !_usedEffect || !CanRepay()) return;

    const Side player(PlayerType::Player);
    if (player.Board().size() >= 2 && HasPartner()) return;
    WithdrawSaving();
    player.LoseEnergy(_refund);
}
