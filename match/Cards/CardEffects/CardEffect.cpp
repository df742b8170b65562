#include "match/Cards/CardEffects/CardEffect.h"

#include "engine/base/Log.h"

void CardEffect::ExecutePlayerEffect(const CardPtr& card) {
    ExecuteEffect(card.get(), true);
}

void CardEffect::ExecuteBotEffect(const CardPtr& card) {
    ExecuteEffect(card.get(), false);
}

void CardEffect::RevertPlayerEffect(const CardPtr& card) {
    RevertEffect(card.get(), true);
}

void CardEffect::ForgetMatch() {
    _attached.Clear();
}

void CardEffect::ExecuteEffect(const CardRef& card, bool /*isPlayer*/) {
    engine::Log::Warning("[CardEffect.ExecuteEffect()]: Card {} is using an empty effect.", card ? card->cardName : "");
}

void CardEffect::RevertEffect(const CardRef& card, bool /*isPlayer*/) {
    engine::Log::Error(
        "[CardEffect.RevertEffect()]: Error during reversal of {}, card effect of type {} can not be reverted!",
        card->cardName, engine::NameOf(typeid(*this)));
}
