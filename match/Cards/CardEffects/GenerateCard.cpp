/*
 * Finds the target pile from the caster's viewpoint and leaves the copying to its Generate. The
 * shuffle flag is passed on for hands and discard piles too.
 */
#include "match/Cards/CardEffects/GenerateCard.h"

#include "match/Cards/CardEffects/Side.h"

void GenerateCard::Describe(engine::Type<GenerateCard>& type) {
    type.Field("cardsToGenerate", &GenerateCard::cardsToGenerate);
    type.Field("target", &GenerateCard::target);
    type.Field("shuffleDeck", &GenerateCard::shuffleDeck);
}

void GenerateCard::ExecuteEffect(const CardRef& /*card*/, bool isPlayer) {
    Side(isPlayer).PileOf(target).Generate(cardsToGenerate, shuffleDeck);
}
