/*
 * Moves cards from a chosen pile to the caster's hand, if the draw's condition holds. The cards
 * are taken from the front of the pile or from a shuffled, filtered copy, and may be modified on
 * the way. When the match refills hands, the effect also raises the caster's `fillTo` and stays
 * attached to `CardDrawComplete`, where `RevertCardDraw` lowers it again.
 */
#include "match/Cards/CardEffects/CardDraw.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "match/Cards/CardEffects/Side.h"
#include "match/Flow/Arithmetic.h"
#include "match/Flow/MatchManager.h"

using enum CardSourceOrTarget;

void CardDraw::Describe(engine::Type<CardDraw>& type) {
    type.Field("cardsToDraw", &CardDraw::cardsToDraw).Min(1);
    type.Field("drawFrom", &CardDraw::drawFrom);
    type.Field("drawRandomly", &CardDraw::drawRandomly);
    type.Field("conditionalDraw", &CardDraw::conditionalDraw);
    type.Field("drawIf", &CardDraw::drawIf);
    type.Field("useType", &CardDraw::useType);
    type.Field("type", &CardDraw::type);
    type.Field("applyEffectOnDraw", &CardDraw::applyEffectOnDraw);
    type.Field("afterDrawEffectAmount", &CardDraw::afterDrawEffectAmount);
    type.Field("effectType", &CardDraw::effectType);
    type.Field("attribute", &CardDraw::attribute);
}

void CardDraw::ExecuteEffect(const CardRef& /*card*/, bool isPlayer) {
    const Side caster(isPlayer);
    const Pile pile = caster.PileOf(drawFrom);
    if (!CheckDrawConditions(isPlayer) || drawFrom == Own_Hand || pile.Cards().empty()) return;

    // This is a copy, so moving cards out of the pile does not disturb the loop below.
    CardList drawn = drawRandomly ? ShuffledCandidates(pile.Cards()) : pile.Cards();
    // A short pile gives what it has. `CheckDrawConditions` has ruled out a count below 1, which
    // `resize` would take for a huge size.
    drawn.resize(std::min(cardsToDraw, Count(drawn)));
    for (const CardPtr& card : drawn) {
        if (applyEffectOnDraw) card->AddModifier(attribute, effectType, afterDrawEffectAmount);
        pile.Move(card, caster.PileOf(Own_Hand));
    }

    // The extra cards must not take the place of those that the next refill brings.
    if (!MatchManager::MatchSettings().IsFillHand()) return;
    // With `fillTo` at 5 and 2 cards to draw, the hand fills to 7 until the revert. The full
    // `cardsToDraw` is added even if fewer cards were found, and the revert subtracts the same
    // number.
    caster.Zones().fillTo = Sum(caster.Zones().fillTo, cardsToDraw);
    Attach(GameEvents::CardDrawComplete, isPlayer ? &CardDraw::RevertCardDraw<true> : &CardDraw::RevertCardDraw<false>);
}

bool CardDraw::CheckDrawConditions(bool isPlayer) const {
    if (cardsToDraw <= 0) return false;
    if (!conditionalDraw) return true;
    const Side caster(isPlayer);
    switch (drawIf) {
        case CardDrawConditions::PlayedAlone: return caster.Played().size() == 1;
        case CardDrawConditions::DiscardEmpty: return caster.Discard().empty();
        case CardDrawConditions::HandEmpty: return caster.Hand().empty();
    }
    return false;
}

CardList CardDraw::ShuffledCandidates(CardList cards) const {
    std::erase_if(cards, [this](const CardPtr& card) {
        return (useType && card->type != type) || (applyEffectOnDraw && !WouldShow(*card, attribute, effectType));
    });
    // Only the front that will be drawn gets shuffled: for 2 of 10 cards, two swaps each pick from
    // the cards not yet placed. The last card has nothing left to swap with, hence the count less
    // 1, which also skips an empty list.
    for (int i = 0; i < std::min(cardsToDraw, Count(cards) - 1); ++i) {
        std::swap(cards[i], cards[engine::Random::Range(i, Count(cards))]);
    }
    return cards;
}

template <bool isPlayer>
void CardDraw::RevertCardDraw() {
    // Detached first, so that one draw is reverted only once.
    DetachAll();
    int& fillTo = Side(isPlayer).Zones().fillTo;
    fillTo = Difference(fillTo, cardsToDraw);
}
