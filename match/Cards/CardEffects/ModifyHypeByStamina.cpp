/*
 * Keeps this card's hype in step with the energy its side has left. Card placements and energy
 * updates both lead to a recount, which takes the old bonus off before adding the new one. The
 * recorded total is what makes that possible, so it must match the hype the card holds from here.
 */
#include "match/Cards/CardEffects/ModifyHypeByStamina.h"

#include "match/Cards/CardEffects/Side.h"
#include "match/Flow/Arithmetic.h"
#include "match/Flow/MatchManager.h"

void ModifyHypeByStamina::Describe(engine::Type<ModifyHypeByStamina>& type) {
    type.Field("hypeByUnspentStamina", &ModifyHypeByStamina::hypeByUnspentStamina);
}

void ModifyHypeByStamina::ExecuteEffect(const CardRef& card, bool /*isPlayer*/) {
    Attach(GameEvents::CardPlacement, &ModifyHypeByStamina::OnCardPlacement);
    Attach(GameEvents::EnergyUpdate, &ModifyHypeByStamina::OnEnergyUpdate);
    Attach(GameEvents::TurnEnd, &ModifyHypeByStamina::OnTurnEnd);
    _card = card;
}

void ModifyHypeByStamina::RevertEffect(const CardRef& card, bool /*isPlayer*/) {
    // The record is zeroed as the hype comes off, so a later recount cannot remove it twice.
    RemoveHype(*card, std::exchange(_totalBuff, 0));
}

void ModifyHypeByStamina::OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement zone) {
    Recount(side);
    if (zone == CardPlacement::Board && card == _card) UpdateScore();
}

// Other effects give energy back, and take it again, after the card that moved has been announced.
void ModifyHypeByStamina::OnEnergyUpdate(int /*energy*/, PlayerType side) {
    if (MatchManager::Instance->IsPlayMoment()) Recount(side);
}

void ModifyHypeByStamina::Recount(PlayerType side) {
    _isPlayer = side == PlayerType::Player;
    // An event from the other side ends here, because this card is not on that board.
    if (!Contains(Side(side).Board(), _card.Get())) return;
    RemoveHype(*_card, std::exchange(_totalBuff, 0));
    UpdateScore();
}

void ModifyHypeByStamina::UpdateScore() {
    // A bonus already held is never stacked. With 3 energy at 8 each it is 24; at 1 energy a
    // recount removes 24 and adds 8.
    if (_totalBuff > 0) return;
    _totalBuff = Product(Side(_isPlayer).Energy(), hypeByUnspentStamina);
    AddHype(*_card, _totalBuff);
}

void ModifyHypeByStamina::ClearEvents() {
    DetachAll();
}
