/*
 * Carries a hype bonus from one round into the next in three stages. When the effect executes and
 * its condition holds, it waits for the end of the turn; then it starts to listen to card
 * placements; and when the next resolution starts, or the match ends, it stops listening. The
 * caster's side and the buffed card are remembered in the effect object between these events.
 */
#include "match/Cards/CardEffects/WaitForItEffect.h"

#include "match/Cards/CardEffects/Side.h"

void WaitForItEffect::Describe(engine::Type<WaitForItEffect>& type) {
    type.Field("applyEffectIf", &WaitForItEffect::applyEffectIf);
    type.Field("targetPlayer", &WaitForItEffect::targetPlayer);
    type.Field("targetCard", &WaitForItEffect::targetCard);
    type.Field("effectStrength", &WaitForItEffect::effectStrength);
}

void WaitForItEffect::ExecuteEffect(const CardRef& card, bool isPlayer) {
    // The later event handlers are not told who cast the effect, so the side is kept here.
    _isPlayer = isPlayer;
    if (CheckConditions(card, isPlayer)) _waiting.Add(GameEvents::TurnEnd, this, &WaitForItEffect::RegisterEffect);
}

// The wait lives in this class's own subscriptions, so it is cleared here before the base does its
// part.
void WaitForItEffect::ForgetMatch() {
    _waiting.Clear();
    CardEffect::ForgetMatch();
}

// With A, B and C played in that order, FirstCardPlayed holds for A, LastCardPlayed for C and
// PlayedAlone for none. An empty list fails all three, while AlwaysTrigger passes without looking
// at it.
bool WaitForItEffect::CheckConditions(const CardRef& card, bool isPlayer) const {
    const CardList& played = Side(isPlayer).Played();
    switch (applyEffectIf) {
        case WaitTriggerCondition::FirstCardPlayed: return !played.empty() && played.front() == card;
        case WaitTriggerCondition::LastCardPlayed: return !played.empty() && played.back() == card;
        case WaitTriggerCondition::PlayedAlone: return played.size() == 1 && played.front() == card;
        default: return true;
    }
}

void WaitForItEffect::RegisterEffect() {
    // The wait has served its turn; left in place, it would attach the handlers again at each
    // later turn end.
    _waiting.RemoveOneOfEach();
    Attach(GameEvents::CardPlacement, &WaitForItEffect::OnCardPlacement);
    Attach(GameEvents::TurnResolutionStart, &WaitForItEffect::OnTurnResolutionStart);
    Attach(GameEvents::MatchEnd, &WaitForItEffect::OnMatchEnd);
}

void WaitForItEffect::OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement zone) {
    const Side caster(_isPlayer);
    // Taking the buffed card back to the hand takes its bonus away and frees the bonus for the
    // next card that is placed first.
    if (zone == CardPlacement::Hand && card == _buffedCard) {
        RemoveHype(*card, effectStrength);
        _buffedCard = nullptr;
    } else if (zone == CardPlacement::Board && side == caster.Type() && caster.Board().size() <= 1) {
        _buffedCard = card.get();
        AddHype(*card, effectStrength);
    }
}

void WaitForItEffect::Unregister() {
    DetachAll();
}
