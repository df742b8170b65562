#include "match/Cards/CardEffects/ReduceRandomCardsCost.h"

#include "match/Cards/CardEffects/Side.h"

void ReduceRandomCardsCost::Describe(engine::Type<ReduceRandomCardsCost>& type) {
    type.Field("cardsAmount", &ReduceRandomCardsCost::cardsAmount);
    type.Field("reducedCost", &ReduceRandomCardsCost::reducedCost);
}

void ReduceRandomCardsCost::ExecuteEffect(const CardRef& /*card*/, bool /*isPlayer*/) {
    const CardList hand = CostsOfTheirOwnLeftOut(Side(PlayerType::Player).Hand());
    for (int i = 0; i < cardsAmount && !hand.empty(); ++i) {
        const CardPtr picked = PickAtRandom(hand);
        AddDiscount(*picked, reducedCost);
        // No discount is kept in reserve, so that a later debuff counts in full.
        for (int excess = picked->rawEnergyCost(); excess < 0; ++excess) RemoveDiscount(*picked, 1);
    }
}
