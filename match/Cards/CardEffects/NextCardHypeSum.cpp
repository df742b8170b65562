/*
 * Waits for the caster's next placement and adds a fixed amount of hype to that card. If the card
 * leaves the board again, the hype comes off and the bonus is open to the next card placed. A
 * revert, the end of the turn or a forgotten match ends the wait.
 */
#include "match/Cards/CardEffects/NextCardHypeSum.h"

#include "match/Cards/CardEffects/Side.h"

void NextCardHypeSum::Describe(engine::Type<NextCardHypeSum>& type) {
    type.Field("sumAmount", &NextCardHypeSum::sumAmount);
}

void NextCardHypeSum::ExecuteEffect(const CardRef& /*card*/, bool isPlayer) {
    Attach(GameEvents::CardPlacement, &NextCardHypeSum::OnCardPlacement);
    Attach(GameEvents::TurnEnd, &NextCardHypeSum::OnTurnEnd);
    _isPlayer = isPlayer;
}

void NextCardHypeSum::RevertEffect(const CardRef& /*card*/, bool /*isPlayer*/) {
    ClearEvents();
}

void NextCardHypeSum::ForgetMatch() {
    ClearEvents();
    CardEffect::ForgetMatch();
}

void NextCardHypeSum::OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement zone) {
    // The first announcement is this card's own.
    if (!std::exchange(_selfSkipped, true) || side != Side(_isPlayer).Type()) return;

    // One holder at a time: further cards placed while it is on the board get nothing.
    if (zone == CardPlacement::Board && !_card) {
        _card = card.get();
        AddHype(*card, sumAmount);
    } else if (zone != CardPlacement::Board && card == _card) {
        RemoveHype(*card, sumAmount);
        _card = nullptr;
    }
}

void NextCardHypeSum::ClearEvents() {
    DetachAll();
    _card = nullptr;
    // The next cast has its own announcement to skip again.
    _selfSkipped = false;
}
