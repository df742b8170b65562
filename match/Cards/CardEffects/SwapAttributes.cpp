/*
 * Evens out a difference between two cards' base values with modifiers, so that each card shows
 * the other's base while its own base stays as authored. ExecuteEffect picks the hand and two
 * different positions in it, and SwapCardAttributes turns the gap into one buff and one debuff of
 * equal size. Modifiers that the cards already carry stay on top of the exchange.
 */
#include "match/Cards/CardEffects/SwapAttributes.h"

#include <algorithm>

#include "core/Utils/Utils.h"
#include "engine/base/Random.h"
#include "match/Cards/CardEffects/Side.h"
#include "match/Flow/Arithmetic.h"

void SwapAttributes::Describe(engine::Type<SwapAttributes>& type) {
    type.Field("targetPlayer", &SwapAttributes::targetPlayer);
    type.Field("attribute", &SwapAttributes::attribute);
}

void SwapAttributes::ExecuteEffect(const CardRef& /*card*/, bool isPlayer) {
    const CardList& held = Side(isPlayer).Named(targetPlayer).Hand();
    // This copies the list but not the cards, so the modifiers added below reach the cards in the
    // hand itself.
    const CardList hand = attribute == CardVariableAttributes::Energy ? CostsOfTheirOwnLeftOut(held) : held;
    // A swap needs two cards, and the random picks below need a list that is not empty.
    if (hand.size() < 2) return;
    const int first = engine::Random::Range(0, Count(hand));
    const int second = Utils::RandomIndexExcept(hand, first);
    SwapCardAttributes(*hand[first], *hand[second], attribute);
}

void SwapAttributes::SwapCardAttributes(CardScriptable& x, CardScriptable& y, CardVariableAttributes swapped) {
    const bool isScore = swapped == CardVariableAttributes::Score;
    const int xBase = isScore ? x.scoreBase : x.energyBase;
    const int yBase = isScore ? y.scoreBase : y.energyBase;
    if (xBase == yBase) return;

    // A buff raises hype but lowers cost.
    const bool xGains = isScore == (xBase < yBase);
    // For score bases 2 and 5 the gap is 3: the first card gets a buff of 3 and reads 5, the
    // second a debuff of 3 and reads 2. For costs 2 and 5 the first card gets the debuff instead,
    // since a debuff raises cost.
    const int gap = Difference(std::max(xBase, yBase), std::min(xBase, yBase));
    x.AddModifier(swapped, xGains ? CardModifyType::Buff : CardModifyType::Debuff, gap);
    y.AddModifier(swapped, xGains ? CardModifyType::Debuff : CardModifyType::Buff, gap);
}
