#include <algorithm>
#include <map>

#include "engine/base/Random.h"
#include "match/Cards/CardEffects/CostSharingEffect.h"
#include "match/Cards/CardScriptable.h"
#include "tests/app/content/ContentTest.h"
#include "tests/balance/Simulation.h"
#include "tests/support/HeadlessMatch.h"

namespace {

using engine::Random;
using test::HeadlessMatch;

/// The player's energy, and the numbers of every card in play.
class Standing {
public:
    Standing() {
        for (const PlayerType side : {PlayerType::Player, PlayerType::Rival}) {
            // What is good for the rival's cards is bad for the player.
            const int sign = side == PlayerType::Player ? 1 : -1;
            for (const CardPtr& card : HeadlessMatch::Cards().ListPlayerCards(side, true, true, false, true)) {
                _cards[card] = {sign * card->score(), -sign * card->energyCost()};
            }
        }
    }

    void ExpectNoBetterThan(const Standing& before) const {
        EXPECT_LE(_energy, before._energy);
        for (const auto& [card, worth] : _cards) {
            EXPECT_LE(worth.hype, before._cards.at(card).hype) << card->Name();
            EXPECT_LE(worth.cheapness, before._cards.at(card).cheapness) << card->Name();
        }
    }

private:
    struct Worth {
        int hype;
        int cheapness;
    };

    int _energy = HeadlessMatch::Match().PlayerEnergy();
    std::map<CardPtr, Worth> _cards;
};

/// A saving lasts while its partner is on the board, whichever placement set it off.
bool MayShareACost(CardsManager& cards) {
    const auto sharesCosts = [](const CardPtr& card) {
        return dynamic_cast<CostSharingEffect*>(card->onPlacement.get()) != nullptr;
    };
    const CardList played = cards.ListPlayerCards(PlayerType::Player, false, false, true, true);
    return !cards.PlayerTurnResolution().empty() && std::ranges::any_of(played, sharesCosts);
}

class TakingBackTest : public test::ContentTest {
public:
    /// Places and takes back at random. Each take-back is compared with the moment before that placement.
    void Dither(HeadlessMatch& match) {
        std::vector<Standing> before;
        const auto takeBack = [&] {
            match.TakeBack();
            moves += " back";
            if (!MayShareACost(match.Cards())) Standing().ExpectNoBetterThan(before.back());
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

TEST_F(TakingBackTest, NeverPays) {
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

}  // namespace
