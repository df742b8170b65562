/*
 * Discounts the next card placed beside this one and pays the saving back as energy, because that
 * card was paid for in full. When the discounted card returns to the hand, the discount comes off
 * and the next placement can earn it.
 */
#include "match/Cards/CardEffects/NextCardReduceStamina.h"

#include "match/Cards/CardEffects/Side.h"

void NextCardReduceStamina::Describe(engine::Type<NextCardReduceStamina>& type) {
    type.Field("reducedStamina", &NextCardReduceStamina::reducedStamina);
}

void NextCardReduceStamina::ExecuteEffect(const CardRef& card, bool isPlayer) {
    Attach(GameEvents::CardPlacement, &NextCardReduceStamina::OnCardPlacement);
    Attach(GameEvents::TurnEnd, &NextCardReduceStamina::OnTurnEnd);
    _card = card;
    _isPlayer = isPlayer;
}

void NextCardReduceStamina::RevertEffect(const CardRef& /*card*/, bool /*isPlayer*/) {
    ResetBuff();
}

void NextCardReduceStamina::OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement zone) {
    _isPlayer = side == PlayerType::Player;
    // This card must still be on the board of the side that placed, which also rules out the other
    // side's placements.
    if (card == _card || !Contains(Side(side).Board(), _card.Get())) return;

    if (zone == CardPlacement::Board && !_buffedCard) {
        AddBuff(*card);
    } else if (zone == CardPlacement::Hand && card == _buffedCard) {
        ResetBuff();
    }
}

void NextCardReduceStamina::AddBuff(CardScriptable& card) {
    // Leaving before the card is recorded keeps the discount open for a later one.
    if (card.energyCost() == 0) return;
    _buffedCard = card;
    // The card has been paid for at its old cost.
    Side(_isPlayer).GainEnergy(AddDiscount(card, reducedStamina));
}

void NextCardReduceStamina::ResetBuff() {
    // Both the revert and the card's return come here, so there may be no discount to undo.
    if (!_buffedCard) return;
    RemoveDiscount(*_buffedCard, reducedStamina);
    _buffedCard = nullptr;
}

void NextCardReduceStamina::ClearEvents() {
    DetachAll();
    _buffedCard = nullptr;
    _card = nullptr;
}
