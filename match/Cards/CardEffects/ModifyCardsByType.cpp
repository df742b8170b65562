/*
 * Modifies the cards of one type in the chosen places, and works the set out again whenever the
 * caster's side places a card. _affectedCards remembers who carries the modifier, so that it can
 * come off before a new search or on a revert. Each CalculateEffect after the first therefore
 * needs a TakeModifierOff before it.
 */
#include "match/Cards/CardEffects/ModifyCardsByType.h"

#include "match/Cards/CardEffects/Side.h"
#include "match/Flow/Arithmetic.h"

void ModifyCardsByType::Describe(engine::Type<ModifyCardsByType>& type) {
    type.Field("searchFor", &ModifyCardsByType::searchFor);
    type.Field("searchHand", &ModifyCardsByType::searchHand);
    type.Field("searchDeck", &ModifyCardsByType::searchDeck);
    type.Field("searchDiscard", &ModifyCardsByType::searchDiscard);
    type.Field("searchResolution", &ModifyCardsByType::searchResolution);
    type.Field("effectAmount", &ModifyCardsByType::effectAmount);
    type.Field("effectType", &ModifyCardsByType::effectType);
    type.Field("attribute", &ModifyCardsByType::attribute);
}

void ModifyCardsByType::ExecuteEffect(const CardRef& /*card*/, bool isPlayer) {
    // Set before CalculateEffect, which reads it to find the receiving side.
    _isPlayer = isPlayer;
    Attach(GameEvents::CardPlacement, &ModifyCardsByType::OnCardPlacement);
    Attach(GameEvents::MatchEnd, &ModifyCardsByType::OnMatchEnd);
    Attach(GameEvents::TurnResolutionStart, &ModifyCardsByType::OnTurnResolutionStarted);
    CalculateEffect();
}

void ModifyCardsByType::RevertEffect(const CardRef& /*card*/, bool /*isPlayer*/) {
    TakeModifierOff();
    ClearEvents();
}

void ModifyCardsByType::CalculateEffect() {
    const PlayerType side = Side(_isPlayer).ReceiverOf(effectType).Type();
    const CardList found = CardsManager::Instance->FindCardsOfType(searchFor, side, searchHand, searchDeck,
                                                                   searchDiscard, searchResolution);
    // Forgets the former cards without touching their modifiers, which could no longer be taken
    // off from here.
    _affectedCards.clear();
    for (const CardPtr& card : found) {
        _affectedCards.emplace_back(*card);
        ApplyEffectValue(*card, effectType, effectAmount);
    }
}

void ModifyCardsByType::TakeModifierOff() const {
    // Cancels by adding the opposite value under the same kind: an effectAmount of 3 is met by -3.
    for (const CardRef& card : _affectedCards) ApplyEffectValue(*card, effectType, Difference(0, effectAmount));
}

void ModifyCardsByType::ApplyEffectValue(CardScriptable& card, CardModifyType kind, int value) const {
    card.AddModifier(attribute, kind, value);
}

void ModifyCardsByType::OnCardPlacement(const CardPtr& /*card*/, PlayerType side, CardPlacement /*zone*/) {
    if (side != Side(_isPlayer).Type()) return;
    // Taking the modifier off first keeps it from stacking: a card found both times with an amount
    // of 2 would otherwise carry 4.
    TakeModifierOff();
    CalculateEffect();
}

void ModifyCardsByType::ClearEvents() {
    // Only the handlers go. The modifiers stay on the cards, which is why RevertEffect takes them
    // off separately.
    DetachAll();
}
