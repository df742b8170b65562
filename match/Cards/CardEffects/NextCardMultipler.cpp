/*
 * Multiplies the score of the caster's next placed card by adding the missing part as hype. The
 * amount is worked out once, on placement, and recorded, so the same amount comes off if the card
 * returns to the hand. The bonus is then open to another card until the resolution starts.
 */
#include "match/Cards/CardEffects/NextCardMultipler.h"

#include "match/Cards/CardEffects/Side.h"
#include "match/Flow/Arithmetic.h"

void NextCardMultipler::Describe(engine::Type<NextCardMultipler>& type) {
    // A factor of 1 adds nothing, and a lower one would turn the bonus into a penalty.
    type.Field("multiplyFactor", &NextCardMultipler::multiplyFactor).Min(1);
}

void NextCardMultipler::ExecuteEffect(const CardRef& card, bool isPlayer) {
    _selfCard = card;
    _isPlayer = isPlayer;
    Attach(GameEvents::CardPlacement, &NextCardMultipler::OnCardPlacement);
    Attach(GameEvents::MatchEnd, &NextCardMultipler::OnMatchEnd);
    Attach(GameEvents::TurnResolutionStart, &NextCardMultipler::OnTurnResolutionStarted);
}

void NextCardMultipler::RevertEffect(const CardRef& /*card*/, bool /*isPlayer*/) {
    ClearEvents();
}

void NextCardMultipler::OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement zone) {
    if (side != Side(_isPlayer).Type() || card == _selfCard) return;

    if (zone == CardPlacement::Board && !_affectedCard) {
        _affectedCard = card.get();
        // The card already has its score once, so a score of 7 with a factor of 3 gets 14 more and
        // reaches 21.
        _appliedBonus = Product(card->score(), Difference(multiplyFactor, 1));
        AddHype(*card, _appliedBonus);
    } else if (zone == CardPlacement::Hand && card == _affectedCard) {
        _affectedCard = nullptr;
        RemoveHype(*card, std::exchange(_appliedBonus, 0));
    }
}

void NextCardMultipler::ClearEvents() {
    _affectedCard = nullptr;
    _appliedBonus = 0;
    DetachAll();
}
