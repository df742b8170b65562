/*
 * Turns the public calls for player and bot into one virtual ExecuteEffect or RevertEffect with a
 * side flag, and gives derived effects the shared tools for hype, discounts and filtering. The
 * versions of those two virtuals here only log, so an effect does something once it overrides
 * them. Whoever adds hype or a discount undoes it by passing the same amount to the matching
 * remover.
 */
#include "match/Cards/CardEffects/CardEffect.h"

#include <algorithm>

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
    // Drops the attachments altogether, where DetachAll undoes one of each handler.
    _attached.Clear();
}

void CardEffect::ExecuteEffect(const CardRef& card, bool /*isPlayer*/) {
    // The card can be null here, so its name is read only after a check.
    engine::Log::Warning("[CardEffect.ExecuteEffect()]: Card {} is using an empty effect.", card ? card->cardName : "");
}

void CardEffect::RevertEffect(const CardRef& card, bool /*isPlayer*/) {
    engine::Log::Error(
        "[CardEffect.RevertEffect()]: Error during reversal of {}, card effect of type {} can not be reverted!",
        card->cardName, engine::NameOf(typeid(*this)));
}

void CardEffect::AddHype(CardScriptable& card, int amount) {
    card.AddModifier(CardVariableAttributes::Score, CardModifyType::Buff, amount);
}

void CardEffect::RemoveHype(CardScriptable& card, int amount) {
    card.RemoveModifier(CardVariableAttributes::Score, CardModifyType::Buff, amount);
}

int CardEffect::AddDiscount(CardScriptable& card, int amount) {
    // The cost is read on both sides of the modifier because it may fall by less than the amount:
    // going from 1 to 0 on an amount of 3 answers 1.
    const int before = card.energyCost();
    card.AddModifier(CardVariableAttributes::Energy, CardModifyType::Buff, amount);
    return before - card.energyCost();
}

void CardEffect::RemoveDiscount(CardScriptable& card, int amount) {
    card.RemoveModifier(CardVariableAttributes::Energy, CardModifyType::Buff, amount);
}

void CardEffect::AddLastingDiscount(CardScriptable& card, int amount) {
    // A cost of 2 and an amount of 5 add a discount of 2.
    AddDiscount(card, std::min(amount, card.energyCost()));
}

bool CardEffect::HasCostOfItsOwn(const CardScriptable& card) {
    for (const auto& effect :
         {card.onResolution, card.onPlacement, card.onTurnStart, card.onTurnResolutionStart, card.onMatchStart}) {
        if (effect && effect->SetsItsCardsCost()) return true;
    }
    return false;
}

CardList CardEffect::CostsOfTheirOwnLeftOut(CardList cards) {
    // The list came in by value, so the caller's own list keeps its cards.
    std::erase_if(cards, [](const CardPtr& card) { return HasCostOfItsOwn(*card); });
    return cards;
}

bool CardEffect::WouldShow(const CardScriptable& card, CardVariableAttributes attribute, CardModifyType kind) {
    if (attribute == CardVariableAttributes::Energy) {
        // An energy buff lowers the cost and needs something above 0 to lower, while a debuff
        // shows at any cost.
        return !HasCostOfItsOwn(card) && (!isBuff(kind) || card.energyCost() > 0);
    }
    // For score the roles swap: the debuff is the kind that lowers, so it needs a score above 0.
    return isBuff(kind) || card.score() > 0;
}
