#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/base/Names.h"
#include "engine/base/Random.h"
#include "match/Cards/CardScriptable.h"
#include "tests/app/content/ContentTest.h"
#include "tests/balance/Simulation.h"
#include "tests/support/HeadlessMatch.h"

namespace {

using engine::Random;
using test::HeadlessMatch;

/// What a take-back must restore: both sides' energy, and every zone with each card's cost and hype.
std::string Standing() {
    std::string text;
    for (const PlayerType side : {PlayerType::Player, PlayerType::Rival}) {
        const CardsManager::Zones& zones = HeadlessMatch::Cards().ZonesOf(side);
        text += fmt::format("{} energy {};", engine::EnumName(side), HeadlessMatch::Match().Energy(side));
        for (const auto& [name, cards] : {std::pair{"hand", &zones.hand}, std::pair{"deck", &zones.deck->cards},
                                          std::pair{"discard", &zones.discard}, std::pair{"board", &zones.board}}) {
            text += fmt::format(" {}:", name);
            // Two copies of one kind are told apart by the object.
            for (const CardPtr& card : *cards) {
                text += fmt::format(" {}@{}({}/{})", card->Name(), static_cast<const void*>(card.get()),
                                    card->energyCost(), card->score());
            }
        }
        text += '\n';
    }
    return text;
}

class TakingBackTest : public test::ContentTest {
public:
    /// Places and takes back at random. Each take-back is compared with the moment before that placement.
    void Dither(HeadlessMatch& match) {
        std::vector<std::string> before;
        const auto takeBack = [&] {
            match.TakeBack();
            moves += " back";
            EXPECT_EQ(Standing(), before.back());
            before.pop_back();
        };
        for (int left = 16; left > 0 && !HasFailure(); --left) {
            const CardPtr card = PickAtRandom(match.Affordable(PlayerType::Player));
            if (card && (before.empty() || Random::Range(0, 3) > 0)) {
                before.push_back(Standing());
                match.Place(card);
                moves += ' ' + card->Name();
            } else if (!before.empty()) {
                takeBack();
            }
        }
        // In half the rounds the board is played as it stands, so that effects carry over into later ones.
        if (Random::Range(0, 2) == 0) {
            while (!before.empty() && !HasFailure()) takeBack();
        }
        moves += " |";
    }

    std::string moves;
};

TEST_F(TakingBackTest, RestoresEverythingInSeededMatches) {
    const CardList everyCard = All<CardScriptable>();
    CardList tricky = everyCard;
    std::erase_if(tricky, [](const CardPtr& card) { return !card->onPlacement && card->energyBase > 1; });
    const std::vector<balance::Rival> rivals = balance::CampaignRivals();

    for (int seed = 1; seed <= 4000; ++seed) {
        Random::Seed(seed);
        moves.clear();
        HeadlessMatch match({.playerDeck = balance::RandomDeck(seed % 2 ? everyCard : tricky),
                             .rivalDeck = rivals[seed % rivals.size()].bot->deck,
                             .settings = balance::ShippedRules()});
        match.PlayOut([this](HeadlessMatch& played) { Dither(played); });
        ASSERT_FALSE(HasFailure()) << "Seed " << seed << ":" << moves;
    }
}

// Three cards placed and taken back, last first, for every sequence of shipped cards, while the rival has placed a
// card of the first kind and holds another, so that its effects watch too.
TEST_F(TakingBackTest, RestoresEverythingAfterEverySequenceOfThree) {
    const CardList everyCard = All<CardScriptable>();
    for (const CardPtr& first : everyCard) {
        auto deck = std::make_shared<DeckScriptable>();
        deck->cards = {first, first, first};
        HeadlessMatch match({.playerDeck = deck, .rivalDeck = deck, .settings = balance::ShippedRules()});
        CardsManager& cards = HeadlessMatch::Cards();
        HeadlessMatch::Match().SetEnergy(PlayerType::Rival, 20);
        match.Place(cards.BotHand().front(), PlayerType::Rival);

        for (const CardPtr& second : everyCard) {
            for (const CardPtr& third : everyCard) {
                HeadlessMatch::Match().SetEnergy(PlayerType::Player, 20);
                CardList placed;
                std::vector<std::string> before;
                for (const CardPtr& kind : {first, second, third}) {
                    cards.AddCard(kind, PlayerType::Player, CardPlacement::Hand, true);
                    placed.push_back(cards.PlayerHand().back());
                }
                for (const CardPtr& card : placed) {
                    before.push_back(Standing());
                    match.Place(card);
                }
                for (int i = 2; i >= 0; --i) {
                    match.TakeBack();
                    EXPECT_EQ(Standing(), before[i])
                        << first->Name() << ' ' << second->Name() << ' ' << third->Name() << ", taking back " << i + 1;
                }
                for (const CardPtr& card : placed) cards.RemoveCardFromPlayerHand(card);
                if (HasFailure()) return;
            }
        }
    }
}

}  // namespace
