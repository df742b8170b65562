/*
 * Checks the caster's hand once, on execution: an empty hand earns the hype too, and cards drawn
 * later change nothing.
 */
#include "match/Cards/CardEffects/NoHypeAddScore.h"

#include "match/Cards/CardEffects/Side.h"

void NoHypeAddScore::Describe(engine::Type<NoHypeAddScore>& type) {
    type.Field("score", &NoHypeAddScore::score);
}

void NoHypeAddScore::ExecuteEffect(const CardRef& card, bool isPlayer) {
    if (OfType(Side(isPlayer).Hand(), CardType::HypeOnly).empty()) AddHype(*card, score);
}
