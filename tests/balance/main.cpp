// balance [MATCHES]          how often each deck beats each bot, in percent
// balance --cards [MATCHES]  how often a random deck beats the bots when it holds each card

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/base/Random.h"
#include "engine/data/Assets.h"
#include "tests/balance/Simulation.h"
#include "tests/support/HeadlessMatch.h"

namespace {

// Every cell is a WinRate() run of its own, which seeds anew, so adding a deck or a rival does not
// change the other cells.
void PrintPairings(int matches) {
    std::vector<balance::Deck> decks = balance::Builds();
    decks.insert(decks.begin(), balance::StarterDeck());

    fmt::print("| Chapter | {:<14} |", "Bot");
    for (const balance::Deck& deck : decks) fmt::print(" {:>9} |", deck->deckName.value_or(""));
    fmt::print("\n|--------:|----------------|");
    // Ten dashes and a colon are as wide as a nine-character cell with a space on either side.
    for (std::size_t i = 0; i < decks.size(); ++i) fmt::print("----------:|");
    for (const balance::Rival& rival : balance::CampaignRivals()) {
        fmt::print("\n| {:>7} | {:<14} |", rival.chapter + 1, rival.bot->Name());
        for (const balance::Deck& deck : decks) fmt::print(" {:>9.1f} |", balance::WinRate(deck, *rival.bot, matches));
    }
    fmt::print("\n");
}

// All cards of a deck share the result of its match, so a card's rate covers just the matches
// whose deck held it.
void PrintCards(int matches) {
    struct Record {
        int matches = 0;
        int wins = 0;

        // A card that was never drawn shows 0 instead of dividing by zero.
        double WinRate() const { return 100.0 * wins / std::max(matches, 1); }
    };

    CardList cards = engine::Assets::Load<DeckScriptable>("decks/all-cards")->cards;
    const std::vector<balance::Rival> rivals = balance::CampaignRivals();
    std::map<CardPtr, Record> records;
    for (int i = 0; i < matches; ++i) {
        const balance::Deck deck = balance::RandomDeck(cards);
        // Rivals take turns, so their numbers of matches differ by one at most.
        const bool won = balance::PlayerWins(deck, *rivals[i % rivals.size()].bot);
        for (const CardPtr& card : deck->cards) {
            // The first access creates a record of zeros. A card that stands twice in the deck
            // counts twice.
            ++records[card].matches;
            records[card].wins += won;
        }
    }

    // Best first; cards with equal rates keep the order of the asset's list.
    std::ranges::stable_sort(cards, std::greater(), [&](const CardPtr& card) { return records[card].WinRate(); });
    fmt::print("| Card             | Energy | Hype | Wins |\n|------------------|-------:|-----:|-----:|\n");
    for (const CardPtr& card : cards) {
        fmt::print("| {:<16} | {:>6} | {:>4} | {:>4.1f} |\n", card->Name(), card->energyBase, card->scoreBase,
                   records[card].WinRate());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool byCard = argc > 1 && std::string_view(argv[1]) == "--cards";
    // The flag, when given, moves the number from argv[1] to argv[2].
    const int countAt = byCard ? 2 : 1;
    const int matches = argc > countAt ? static_cast<int>(std::strtol(argv[countAt], nullptr, 10))
                        : byCard       ? 50000
                                       : 1000;
    // Text that does not start with a number is read as 0 and so ends here too.
    if (matches < 1 || argc > countAt + 1) {
        fmt::print(stderr, "usage: balance [--cards] [MATCHES]\n");
        return 2;
    }

    test::HeadlessMatch::SetUpProcess();
    // PrintCards() draws all its decks and matches from this one seed, while PrintPairings() is
    // seeded again by each WinRate().
    engine::Random::Seed(1);
    byCard ? PrintCards(matches) : PrintPairings(matches);
    // A logged error fails the run even though the table has been printed.
    return engine::Log::ErrorCount() == 0 ? 0 : 1;
}
