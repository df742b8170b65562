/*
 * Counts the opponent's hand once, when the effect runs, and keeps the resulting hype in _buff. A
 * revert therefore takes off what was given, even if that hand has changed since.
 */
#include "match/Cards/CardEffects/CheckRivalHandAndAddHype.h"

#include "match/Cards/CardEffects/Side.h"
#include "match/Flow/Arithmetic.h"

void CheckRivalHandAndAddHype::Describe(engine::Type<CheckRivalHandAndAddHype>& type) {
    type.Field("allCardsType", &CheckRivalHandAndAddHype::allCardsType);
    type.Field("hypeAdded", &CheckRivalHandAndAddHype::hypeAdded);
}

void CheckRivalHandAndAddHype::ExecuteEffect(const CardRef& card, bool isPlayer) {
    const CardList& cards = Side(isPlayer).Opponent().Hand();
    // With hypeAdded at 2 and three HypeOnly cards among five, this is 6, or 10 with allCardsType.
    _buff = Product(hypeAdded, Count(allCardsType ? cards : OfType(cards, CardType::HypeOnly)));
    AddHype(*card, _buff);
}

void CheckRivalHandAndAddHype::RevertEffect(const CardRef& card, bool /*isPlayer*/) {
    RemoveHype(*card, _buff);
}
