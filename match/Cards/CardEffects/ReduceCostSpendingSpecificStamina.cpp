#include "match/Cards/CardEffects/ReduceCostSpendingSpecificStamina.h"

#include "match/Cards/CardEffects/Side.h"

void ReduceCostSpendingSpecificStamina::RevertEffect(const CardRef& card, bool /*isPlayer*/) {
    if (!_isPlayer || card != _card) return;
    _isPlaced = false;
    // The reduced cost has just been refunded, which with the earlier refund makes up what was paid.
    if (_usedEffect) WithdrawSaving();
}

void ReduceCostSpendingSpecificStamina::OnCardPlacement(const CardPtr& card, PlayerType /*side*/, CardPlacement zone) {
    FollowThisCard(card, zone);
    const Side caster(_isPlayer);
    if (zone != CardPlacement::Board || !_isPlaced || _usedEffect || caster.Board().size() < 2 || !HasPartner()) {
        return;
    }
    _refund = caster.GainEnergy(GiveSaving(card));
}

void ReduceCostSpendingSpecificStamina::OnBoardAfterReturnCard(const CardPtr& card, PlayerType /*side*/) {
    // A rival's saving too may have come with a card that the player takes back.
    if (card == _card || !_usedEffect || !TakingBackUndoesSaving(card) || !CanRepay()) return;
    WithdrawSaving();
    Side(_isPlayer).LoseEnergy(_refund);
}
