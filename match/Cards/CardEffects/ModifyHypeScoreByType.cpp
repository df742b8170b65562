/*
 * Looks once, on execution, at what the opponent has played, and adds the score to this card if a
 * card of the wanted type is there. Several matches pay no more than one, and later plays change
 * nothing.
 */
#include "match/Cards/CardEffects/ModifyHypeScoreByType.h"

#include "match/Cards/CardEffects/Side.h"

void ModifyHypeScoreByType::Describe(engine::Type<ModifyHypeScoreByType>& type) {
    type.Field("target", &ModifyHypeScoreByType::target);
    type.Field("totalScore", &ModifyHypeScoreByType::totalScore);
    type.Field("cardType", &ModifyHypeScoreByType::cardType);
}

void ModifyHypeScoreByType::ExecuteEffect(const CardRef& card, bool isPlayer) {
    if (ValidateCardsInTurn(Side(isPlayer).Opponent().Played())) AddHype(*card, totalScore);
}

bool ModifyHypeScoreByType::ValidateCardsInTurn(const CardList& cards) const {
    if (cards.empty()) return false;
    engine::Log::Info("{}", cards.size());
    return !OfType(cards, cardType).empty();
}
