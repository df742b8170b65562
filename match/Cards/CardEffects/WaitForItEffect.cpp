#include "match/Cards/CardEffects/WaitForItEffect.h"

#include "match/Cards/CardEffects/Side.h"

void WaitForItEffect::Describe(engine::Type<WaitForItEffect>& type) {
    type.Field("applyEffectIf", &WaitForItEffect::applyEffectIf);
    type.Field("targetPlayer", &WaitForItEffect::targetPlayer);
    type.Field("targetCard", &WaitForItEffect::targetCard);
    type.Field("effectStrength", &WaitForItEffect::effectStrength);
}

void WaitForItEffect::ExecuteEffect(const CardRef& card, bool isPlayer) {
    _isPlayer = isPlayer;
    if (CheckConditions(card, isPlayer)) Attach(GameEvents::TurnEnd, &WaitForItEffect::RegisterEffect);
}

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
    Detach(GameEvents::TurnEnd, &WaitForItEffect::RegisterEffect);
    Attach(GameEvents::CardPlacement, &WaitForItEffect::OnCardPlacement);
    Attach(GameEvents::TurnResolutionStart, &WaitForItEffect::OnTurnResolutionStart);
    Attach(GameEvents::MatchEnd, &WaitForItEffect::OnMatchEnd);
}

void WaitForItEffect::OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement zone) {
    const Side caster(_isPlayer);
    if (zone == CardPlacement::Hand && card == _buffedCard) {
        RemoveHype(*card, effectStrength);
        _buffedCard = nullptr;
    } else if (zone == CardPlacement::Board && side == caster.Type() && caster.Board().size() <= 1) {
        _buffedCard = card.get();
        AddHype(*card, effectStrength);
    }
}

void WaitForItEffect::Unregister() {
    Detach(GameEvents::CardPlacement, &WaitForItEffect::OnCardPlacement);
    Detach(GameEvents::TurnResolutionStart, &WaitForItEffect::OnTurnResolutionStart);
    Detach(GameEvents::MatchEnd, &WaitForItEffect::OnMatchEnd);
}
