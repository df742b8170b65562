/*
 * Looks up the dearest card of the target pile, as seen by the caster, and adds a copy of it to
 * the caster's hand. A null result adds nothing.
 */
#include "match/Cards/CardEffects/CopyHighestCostCard.h"

#include "match/Cards/CardEffects/Side.h"

using enum CardSourceOrTarget;

void CopyHighestCostCard::Describe(engine::Type<CopyHighestCostCard>& type) {
    type.Field("target", &CopyHighestCostCard::target);
}

void CopyHighestCostCard::ExecuteEffect(const CardRef& /*card*/, bool isPlayer) {
    const Side caster(isPlayer);
    if (const CardPtr dearest = GetHighestCostCard(caster.PileOf(target).Cards()))
        caster.PileOf(Own_Hand).AddCopyOf(dearest);
}
