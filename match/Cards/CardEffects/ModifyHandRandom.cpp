/*
 * Picks one card from the hand that its modifier type is meant for and modifies it, then takes the
 * same modifier off when reverted. The pick outlives a revert, so playing this card again in the
 * same round hits the same target. The end of the turn or match, or a level restart, drops the
 * pick and the handlers.
 */
#include "match/Cards/CardEffects/ModifyHandRandom.h"

#include "engine/base/Random.h"
#include "match/Cards/CardEffects/Side.h"

void ModifyHandRandom::Describe(engine::Type<ModifyHandRandom>& type) {
    type.Field("effectAmount", &ModifyHandRandom::effectAmount);
    type.Field("effectType", &ModifyHandRandom::effectType);
    type.Field("attribute", &ModifyHandRandom::attribute);
}

void ModifyHandRandom::ExecuteEffect(const CardRef& /*card*/, bool isPlayer) {
    if (!_chosenCard) {
        CardList candidates = Side(isPlayer).ReceiverOf(effectType).Hand();
        // Only cards on which the modifier would show can be picked.
        std::erase_if(candidates, [this](const CardPtr& card) { return !CanApplyEffect(*card); });
        _chosenCard = PickAtRandom(candidates).get();
    }
    ApplyCardEffect(_chosenCard);

    // True from the first cast until the references are cleared, so a recast does not attach the
    // handlers a second time.
    if (std::exchange(_willClear, true)) return;
    Attach(GameEvents::TurnEnd, &ModifyHandRandom::OnTurnEnd);
    Attach(GameEvents::MatchEnd, &ModifyHandRandom::OnLevelEnd);
    Attach(GameEvents::LevelRestart, &ModifyHandRandom::OnLevelRestart);
}

void ModifyHandRandom::RevertEffect(const CardRef& /*card*/, bool /*isPlayer*/) {
    RevertCardEffect(_chosenCard);
}

void ModifyHandRandom::ForgetMatch() {
    ClearCardReferences();
    CardEffect::ForgetMatch();
}

bool ModifyHandRandom::CanApplyEffect(const CardScriptable& card) const {
    return WouldShow(card, attribute, effectType);
}

void ModifyHandRandom::ApplyCardEffect(const CardRef& card) const {
    if (card) card->AddModifier(attribute, effectType, effectAmount);
}

void ModifyHandRandom::RevertCardEffect(const CardRef& card) const {
    // Mirrors the values given to AddModifier, so these fields must not change between the two
    // calls.
    if (card) card->RemoveModifier(attribute, effectType, effectAmount);
}

void ModifyHandRandom::ClearCardReferences() {
    DetachAll();
    _chosenCard = nullptr;
    _willClear = false;
}
