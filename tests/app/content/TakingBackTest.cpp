#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Names.h"
#include "engine/base/Random.h"
#include "match/Cards/CardScriptable.h"
#include "tests/app/content/ContentTest.h"
#include "tests/balance/Simulation.h"
#include "tests/support/HeadlessMatch.h"

namespace {

using engine::Random;
using test::HeadlessMatch;

/// What a take-back must restore: both sides' energy, and every zone with each card's cost and hype. A card taken back
/// joins the end of the hand, so the hand's order is left out.
struct Standing {
    struct Card {
        /// Two copies of one kind are told apart by the object.
        const CardScriptable* card;
        int cost;
        int hype;
        auto operator<=>(const Card&) const = default;
    };
    static constexpr std::array kZones = {CardPlacement::Hand, CardPlacement::Deck, CardPlacement::Discard,
                                          CardPlacement::Board};

    Standing() {
        for (const PlayerType type : {PlayerType::Player, PlayerType::Rival}) {
            const CardsManager::Zones& zones = HeadlessMatch::Cards().ZonesOf(type);
            const auto side = static_cast<std::size_t>(type);
            energy[side] = HeadlessMatch::Match().Energy(type);
            const CardList* lists[] = {&zones.hand, &zones.deck->cards, &zones.discard, &zones.board};
            for (std::size_t zone = 0; zone < kZones.size(); ++zone) {
                for (const CardPtr& card : *lists[zone]) {
                    cards[side][zone].push_back({card.get(), card->energyCost(), card->score()});
                }
            }
            std::ranges::sort(cards[side][0]);
        }
    }
    bool operator==(const Standing&) const = default;

    std::array<int, 2> energy{};
    std::array<std::array<std::vector<Card>, kZones.size()>, 2> cards;
};

void PrintTo(const Standing& standing, std::ostream* out) {
    for (const PlayerType type : {PlayerType::Player, PlayerType::Rival}) {
        const auto side = static_cast<std::size_t>(type);
        *out << '\n' << engine::EnumName(type) << " energy " << standing.energy[side] << ';';
        for (std::size_t zone = 0; zone < Standing::kZones.size(); ++zone) {
            *out << ' ' << engine::EnumName(Standing::kZones[zone]) << ':';
            for (const auto& [card, cost, hype] : standing.cards[side][zone]) {
                *out << ' ' << card->Name() << '@' << static_cast<const void*>(card) << '(' << cost << '/' << hype
                     << ')';
            }
        }
    }
}

class TakingBackTest : public test::ContentTest {
public:
    /// Places and takes back at random. Each take-back is compared with the moment before that placement.
    void Dither(HeadlessMatch& match) {
        std::vector<Standing> before;
        const auto takeBack = [&] {
            match.TakeBack();
            moves += " back";
            EXPECT_EQ(Standing(), before.back());
            before.pop_back();
        };
        for (int left = 16; left > 0 && !HasFailure(); --left) {
            const CardPtr card = PickAtRandom(match.Affordable(PlayerType::Player));
            if (card && (before.empty() || Random::Range(0, 3) > 0)) {
                before.emplace_back();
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
// card of the first kind and holds two more, so that its effects watch too.
TEST_F(TakingBackTest, RestoresEverythingAfterEverySequenceOfThree) {
    const CardList everyCard = All<CardScriptable>();
    for (const CardPtr& first : everyCard) {
        auto deck = std::make_shared<DeckScriptable>();
        deck->cards = {first, first, first};
        for (const CardPtr& second : everyCard) {
            // A match of its own for each pair, so that what the cards taken out leave attached stays small.
            HeadlessMatch match({.playerDeck = deck, .rivalDeck = deck, .settings = balance::ShippedRules()});
            CardsManager& cards = HeadlessMatch::Cards();
            HeadlessMatch::Match().SetEnergy(PlayerType::Rival, 20);
            match.Place(cards.BotHand().front(), PlayerType::Rival);

            for (const CardPtr& third : everyCard) {
                HeadlessMatch::Match().SetEnergy(PlayerType::Player, 20);
                CardList placed;
                std::vector<Standing> before;
                for (const CardPtr& kind : {first, second, third}) {
                    cards.AddCard(kind, PlayerType::Player, CardPlacement::Hand, true);
                    placed.push_back(cards.PlayerHand().back());
                }
                int count = 0;
                // Only what the player can pay for goes down.
                for (; count < 3 && placed[count]->energyCost() <= HeadlessMatch::Match().PlayerEnergy(); ++count) {
                    before.emplace_back();
                    match.Place(placed[count]);
                }
                for (int i = count - 1; i >= 0; --i) {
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
