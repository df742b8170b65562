/*
 * Takes random cards one by one from the named side's hand and puts a copy of each on that same
 * side's discard pile.
 */
#include "match/Cards/CardEffects/DiscardCard.h"

#include "engine/base/Random.h"
#include "match/Cards/CardEffects/Side.h"

using enum CardSourceOrTarget;

void DiscardCard::Describe(engine::Type<DiscardCard>& type) {
    type.Field("target", &DiscardCard::target);
    type.Field("amount", &DiscardCard::amount);
}

void DiscardCard::ExecuteEffect(const CardRef& /*card*/, bool isPlayer) {
    const Side loser = Side(isPlayer).Named(target);
    // The hand is tested before each pick, so an amount of 3 against two cards stops after two and
    // the index -1 is not used.
    for (int i = 0; i < amount && !loser.Hand().empty(); ++i) {
        const CardPtr discarded = loser.Hand()[GetCardIndexToDiscard(loser.Hand())];
        loser.PileOf(Own_Hand).Remove(discarded);
        loser.PileOf(Own_Discard).AddCopyOf(discarded);
    }
}

int DiscardCard::GetCardIndexToDiscard(const CardList& hand) {
    return hand.empty() ? -1 : engine::Random::Range(0, Count(hand));
}
