/*
 * Plays short matches without a display to show that cards whose cost follows their side's energy
 * keep to their own text, whatever other card is played with them. Every such card is paired with
 * every card of another kind, once for each side. A match puts both in hand, places the modifying
 * card first and the other second, then ends the round. Events count modifiers that land where
 * they must not, and the cards left afterwards are compared with the energy of their side.
 */
#include <algorithm>

#include "engine/base/Names.h"
#include "match/Cards/CardEffects/CardEffect.h"
#include "match/Cards/CardScriptable.h"
#include "tests/app/content/ContentTest.h"
#include "tests/balance/Simulation.h"
#include "tests/support/HeadlessMatch.h"

namespace {

using test::HeadlessMatch;

class CostOfItsOwnTest : public test::ContentTest {
public:
    CostOfItsOwnTest() { HeadlessMatch::SetUpProcess(); }

    /// A card whose cost follows its side's energy spends all of it and is worth its number for each point.
    static void ExpectItsDescriptionHolds(const CardPtr& card, int energy, const std::string& after) {
        // Protects the access to the first value below. A failed assertion leaves just this
        // helper, so the calling test has to check for failures itself.
        ASSERT_EQ(card->descriptionValues.size(), 1u) << card->Name();
        EXPECT_EQ(card->energyCost(), energy) << card->Name() << " after " << after;
        // With 7 energy and a description that says 3, the hype must be 3 * 7 = 21.
        EXPECT_EQ(card->scoreBase, card->descriptionValues[0] * energy) << card->Name() << " after " << after;
    }
};

// Another card's energy modifier would not change what such a card costs, only its hype, so it never lands there, and
// the texts of both cards stay true.
TEST_F(CostOfItsOwnTest, NoOtherCardsEnergyModifierLandsOnIt) {
    const CardList everyCard = All<CardScriptable>();
    CardList ownCosts = everyCard;
    // Works on a copy, because the loops below still need the complete list.
    std::erase_if(ownCosts, [](const CardPtr& card) { return !CardEffect::HasCostOfItsOwn(*card); });
    // With an empty list the loops would run zero times and the test would pass without playing a
    // match.
    ASSERT_FALSE(ownCosts.empty());
    // A card that gives nothing but hype and costs 1 fills the decks and hands without an effect
    // that could blur the result.
    const auto plain =
        std::ranges::find_if(everyCard, [](const CardPtr& card) { return card->HypeOnly() && card->energyBase == 1; });
    ASSERT_NE(plain, everyCard.end());

    for (const CardPtr& ownCost : ownCosts) {
        for (const CardPtr& modifying : everyCard) {
            if (CardEffect::HasCostOfItsOwn(*modifying)) continue;
            for (const PlayerType caster : {PlayerType::Player, PlayerType::Rival}) {
                const std::string played = modifying->Name() + " for " + engine::EnumName(caster);
                auto deck = std::make_shared<DeckScriptable>();
                // Alternating the two kinds puts cards with a cost of their own in the deck as
                // well, where a modifier could also reach them. Both sides use this deck, so the
                // modifier finds targets on either.
                deck->cards = {ownCost, *plain, ownCost, *plain, ownCost, *plain};
                HeadlessMatch match({.playerDeck = deck, .rivalDeck = deck, .settings = balance::ShippedRules()});
                CardsManager& cards = HeadlessMatch::Cards();
                MatchManager& rules = HeadlessMatch::Match();

                int landed = 0;
                // Listens before any card is handed out, so nothing done to the hands from here on
                // is missed. Cards already placed on either side are left out of the count, which
                // is about those still waiting elsewhere.
                GameEvents::CardModified.Add(&cards, [&](const CardPtr& card, CardVariableAttributes attribute,
                                                         CardModifyType, int) {
                    const bool placed = Contains(cards.PlayerTurnResolution(), card.get()) ||
                                        Contains(cards.BotTurnResolution(), card.get());
                    if (attribute == CardVariableAttributes::Energy && !placed && CardEffect::HasCostOfItsOwn(*card)) {
                        ++landed;
                    }
                });

                for (const PlayerType side : {PlayerType::Player, PlayerType::Rival}) {
                    for (const CardPtr& card : {modifying, ownCost, *plain}) {
                        cards.AddCard(card, side, CardPlacement::Hand, true);
                    }
                    // Both sides get the same ample energy, so the caster can pay for the
                    // modifying card and usually has some left for the second one.
                    rules.SetEnergy(side, 9);
                }
                // Finds a card by its base id rather than by pointer, so a separate instance in
                // the hand is found too. The card has to be there, as the result is dereferenced
                // without a check.
                const auto inHand = [&](const CardPtr& kind) {
                    const CardList& hand = cards.ZonesOf(caster).hand;
                    return *std::ranges::find_if(hand,
                                                 [&](const CardPtr& card) { return card->baseID() == kind->baseID(); });
                };
                match.Place(inHand(modifying), caster);
                const CardPtr spending = inHand(ownCost);
                // Read after the modifying card has been placed and before the next one spends the
                // energy. If 9 has dropped to 7, a card with the number 3 must be worth 21.
                const int paid = rules.Energy(caster);
                match.Place(spending, caster);
                EXPECT_EQ(spending->scoreBase, spending->descriptionValues[0] * paid) << played;
                // Ending the round gives effects that act on resolution or at the start of a turn
                // their chance to land before the count is checked.
                HeadlessMatch::EndRound();

                EXPECT_EQ(landed, 0) << played;
                for (const PlayerType side : {PlayerType::Player, PlayerType::Rival}) {
                    for (const CardPtr& card : cards.ListPlayerCards(side, true, true, false, false)) {
                        if (!CardEffect::HasCostOfItsOwn(*card)) continue;
                        // The energy is that of the new round, so the card must have followed the
                        // change as well.
                        ExpectItsDescriptionHolds(card, rules.Energy(side), played);
                    }
                }
                // Stops at the first pair that fails, since the remaining combinations would bury
                // its message under similar ones.
                if (HasFailure()) return;
            }
        }
    }
}

}  // namespace
