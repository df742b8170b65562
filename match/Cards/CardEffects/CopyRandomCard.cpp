/*
 * Picks a random card from the target pile and adds a copy to the caster's hand, or does nothing
 * when the pick is null.
 */
#include "match/Cards/CardEffects/CopyRandomCard.h"

#include "match/Cards/CardEffects/Side.h"

using enum CardSourceOrTarget;

void CopyRandomCard::Describe(engine::Type<CopyRandomCard>& type) {
    type.Field("target", &CopyRandomCard::target);
}

void CopyRandomCard::ExecuteEffect(const CardRef& /*card*/, bool isPlayer) {
    const Side caster(isPlayer);
    const bool namesTheRival = target == Rival_Hand || target == Rival_Deck;
    // Seen from the player, these two names mean the bot's piles, whoever casts.
    const Side viewpoint = namesTheRival ? Side(PlayerType::Player) : caster;
    if (const CardPtr picked = PickAtRandom(viewpoint.PileOf(target).Cards()))
        caster.PileOf(Own_Hand).AddCopyOf(picked);
}
