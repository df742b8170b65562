/*
 * Compares the match's starting player with the caster and, if they are the same, writes the round
 * score back raised by hypeScoreAmount. The bonus goes to the side's score, so no card is
 * modified.
 */
#include "match/Cards/CardEffects/IncreaseHypeScoreOfFirst.h"

#include "match/Cards/CardEffects/Side.h"
#include "match/Flow/Arithmetic.h"
#include "match/Flow/MatchManager.h"

void IncreaseHypeScoreOfFirst::Describe(engine::Type<IncreaseHypeScoreOfFirst>& type) {
    type.Field("target", &IncreaseHypeScoreOfFirst::target);
    type.Field("hypeScoreAmount", &IncreaseHypeScoreOfFirst::hypeScoreAmount);
}

void IncreaseHypeScoreOfFirst::ExecuteEffect(const CardRef& /*card*/, bool isPlayer) {
    MatchManager& match = *MatchManager::Instance;
    const PlayerType caster = Side(isPlayer).Type();
    if (match.StartingPlayer() == caster) match.SetRoundScore(caster, Sum(match.RoundScore(caster), hypeScoreAmount));
}
