/*
 * Checks the caster's played cards for one of the wanted type and, if there is one, generates the
 * listed cards in the chosen deck. The card that carries the effect is not filtered out of that
 * check.
 */
#include "match/Cards/CardEffects/GenerateCardWithCombination.h"

#include "match/Cards/CardEffects/Side.h"

using enum CardSourceOrTarget;

void GenerateCardWithCombination::Describe(engine::Type<GenerateCardWithCombination>& type) {
    type.Field("target", &GenerateCardWithCombination::target);
    type.Field("cardsToGenerate", &GenerateCardWithCombination::cardsToGenerate);
    type.Field("cardType", &GenerateCardWithCombination::cardType);
    type.Field("shuffleDeck", &GenerateCardWithCombination::shuffleDeck);
}

void GenerateCardWithCombination::ExecuteEffect(const CardRef& /*card*/, bool isPlayer) {
    const Side caster(isPlayer);
    if (OfType(caster.Played(), cardType).empty()) return;
    // Translates the two-value Target into the wider enum that PileOf takes.
    caster.PileOf(target == Target::Own_Deck ? Own_Deck : Rival_Deck).Generate(cardsToGenerate, shuffleDeck);
}
