/*
 * Brings a card back to the caster's hand during the resolution, if the chosen condition holds. It
 * is either this card, taken out of the resolution, or a random one from the discard pile, made
 * cheaper on the way. The two sides' own cards take different routes through the CardsManager.
 */
#include "match/Cards/CardEffects/ReturnCard.h"

#include <algorithm>

#include "match/Cards/CardEffects/Side.h"
#include "match/Flow/Arithmetic.h"

using enum CardSourceOrTarget;

void ReturnCard::Describe(engine::Type<ReturnCard>& type) {
    type.Field("returnCondition", &ReturnCard::returnCondition);
    type.Field("returnOtherCard", &ReturnCard::returnOtherCard);
    type.Field("cardType", &ReturnCard::cardType);
    type.Field("type", &ReturnCard::type);
    type.Field("buffAmount", &ReturnCard::buffAmount);
}

void ReturnCard::ExecuteEffect(const CardRef& card, bool isPlayer) {
    // A card no longer on its board has nothing to return from, so that is tested before the
    // condition.
    if (!IsInTurnResolution(card, isPlayer) || !CheckConditions(card, isPlayer)) return;

    const Side caster(isPlayer);
    if (returnOtherCard) {
        const CardPtr other = GetCardToReturn(caster.Discard());
        // With no discarded card of the type nothing returns; this card does not step in.
        if (!other) return;
        // Only a card that still costs something gets the discount: a base of 2 with a buff of -2
        // comes to 0 and is left as it is.
        if (Sum(other->energyBase, other->energyBuff()) >= 1) AddLastingDiscount(*other, buffAmount);
        caster.PileOf(Own_Discard).Move(other, caster.PileOf(Own_Hand));
    } else if (isPlayer) {
        CardsManager::Instance->ReturnCardFromPlayerResolution(card->Shared());
    } else {
        // Taken out of the resolution before it enters the hand, so that it is not in both.
        Remove(CardsManager::Instance->BotTurnResolution(), card.Get());
        CardsManager::Instance->AddCardToBotHand(card->Shared(), false);
    }
}

bool ReturnCard::IsInTurnResolution(const CardRef& card, bool isPlayer) {
    return Contains(Side(isPlayer).Board(), card.Get());
}

bool ReturnCard::CheckConditions(const CardRef& card, bool isPlayer) const {
    const Side caster(isPlayer);
    switch (returnCondition) {
        case CardReturnConditions::PlayedAlone: return caster.Played().size() == 1;
        case CardReturnConditions::PlayedTogether: return caster.Played().size() > 1;
        case CardReturnConditions::PlayedAlongType:
            // This card does not count as its own companion, even if it has the wanted type.
            return caster.Played().size() > 1 && std::ranges::any_of(caster.Played(), [&](const CardPtr& other) {
                       return other != card && other->type == type;
                   });
        case CardReturnConditions::HandEmpty: return caster.Hand().empty();
        // `AlwaysReturn` ends up here.
        default: return true;
    }
}

CardPtr ReturnCard::GetCardToReturn(const CardList& cards) const {
    return PickAtRandom(OfType(cards, cardType));
}
