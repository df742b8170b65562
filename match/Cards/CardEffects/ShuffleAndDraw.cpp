/*
 * Puts the whole hand into the deck, shuffles, and only then draws, so the cards just put back can
 * be drawn again. The number drawn does not depend on how many were held.
 */
#include "match/Cards/CardEffects/ShuffleAndDraw.h"

#include "match/Cards/CardEffects/Side.h"

using enum CardSourceOrTarget;

void ShuffleAndDraw::Describe(engine::Type<ShuffleAndDraw>& type) {
    type.Field("amount", &ShuffleAndDraw::amount);
}

void ShuffleAndDraw::ExecuteEffect(const CardRef& /*card*/, bool isPlayer) {
    const Side caster(isPlayer);
    const Pile hand = caster.PileOf(Own_Hand);
    const Pile deck = caster.PileOf(Own_Deck);
    // Runs over a copy of the list, because each pass takes a card out of the hand itself.
    for (const CardPtr& held : CardList(hand.Cards())) {
        if (isPlayer) {
            hand.Move(held, deck);
        } else {
            // The rival's deck receives a copy, not the held card.
            hand.Remove(held);
            deck.AddCopyOf(held);
        }
    }
    CardsManager::ShuffleDeck(caster.Zones().deck);
    CardsManager::Instance->DrawCardsFromDeck(amount, caster.Type(), false);
}
