/*
 * Assembles decks and rivals from the assets and plays whole matches with them to tell how often a
 * deck wins. WinRate() repeats PlayerWins(), which hands PlaceBestSet() to the match to act for
 * the player, and that asks BestAffordableSet() again after each card. Random numbers come from
 * one shared generator, so a result depends on what was drawn since the last seeding.
 */
#include "tests/balance/Simulation.h"

#include <algorithm>

#include "core/Utils/Utils.h"
#include "engine/base/Random.h"
#include "engine/data/Assets.h"
#include "match/Campaign/CampaignSettings.h"
#include "match/Campaign/ChapterSettings.h"
#include "match/Cards/DecksConfigScriptable.h"
#include "match/Characters/PlayableCharacterList.h"
#include "tests/support/HeadlessMatch.h"

namespace balance {
namespace {

using engine::Assets;
using test::HeadlessMatch;

int HypeOf(const CardList& cards) {
    int hype = 0;
    for (const CardPtr& card : cards) hype += card->score();
    return hype;
}

/// Cards that act when placed go first, since most act on what follows. Then the strongest, which gains most by them.
bool GoesBefore(const CardPtr& x, const CardPtr& y) {
    // False sorts before true, and the negated score puts high before low: an acting card of score
    // 1 goes before a plain one of 5, which goes before a plain one of 3.
    return std::pair(!x->onPlacement, -x->score()) < std::pair(!y->onPlacement, -y->score());
}

// The set is chosen anew after each card, which may have changed costs or given energy back.
void PlaceBestSet(HeadlessMatch& match) {
    while (true) {
        const CardList best = BestAffordableSet(match.Cards().PlayerHand(), match.Match().PlayerEnergy());
        // Empty when no affordable card adds hype. Past this line min_element has something to
        // point at.
        if (best.empty()) return;
        match.Place(*std::ranges::min_element(best, GoesBefore));
    }
}

}  // namespace

std::shared_ptr<MatchSettingsScriptable> ShippedRules() {
    return Assets::Load<CampaignSettings>("campaign/campaign")->MatchSettings;
}

std::vector<Rival> CampaignRivals() {
    std::vector<Rival> rivals;
    // Bots are told apart by pointer, and one met again keeps the chapter and boss mark of its
    // first meeting.
    const auto meet = [&](const Rival& rival) {
        if (std::ranges::find(rivals, rival.bot, &Rival::bot) == rivals.end()) rivals.push_back(rival);
    };
    int number = 0;
    for (const auto& chapter : Assets::Load<CampaignSettings>("campaign/campaign")->Chapters) {
        for (const auto& bot : chapter->poolForRandom) meet({bot, number});
        for (const ConfiguredStage& stage : chapter->configuredStages) {
            meet({stage.stageBot, number, stage.stageType == StageType::Boss});
        }
        ++number;
    }
    return rivals;
}

Deck StarterDeck() {
    // A clone is extended, so that the loaded starter deck stays as it is.
    Deck deck = engine::Clone(*Assets::Load<DeckScriptable>("decks/starter"));
    deck->cards.push_back(Assets::Load<PlayableCharacterList>("characters/all")->Characters().front()->actorCard);
    return deck;
}

std::vector<Deck> Builds() {
    std::vector<Deck> decks;
    for (const std::string style : {"classics", "chains", "charge", "taunts", "blocks", "freestyle"}) {
        decks.push_back(Assets::Load<DeckScriptable>("builds/" + style));
    }
    return decks;
}

// The list is a copy, so shuffling leaves the caller's order alone. It must hold at least
// maxDeckCount cards, or resize would fill up the deck with null pointers.
Deck RandomDeck(CardList cards) {
    Utils::Shuffle(cards);
    cards.resize(Assets::Load<DecksConfigScriptable>("decks/config")->maxDeckCount);
    Deck deck = std::make_shared<DeckScriptable>();
    deck->cards = std::move(cards);
    return deck;
}

CardList BestAffordableSet(const CardList& hand, int energy) {
    // best[e] is the best set of the cards seen so far that costs at most e.
    std::vector<CardList> best(energy + 1);
    for (const CardPtr& card : hand) {
        // Budgets run downwards so that best[budget - cost] does not hold this card yet. Upwards,
        // a card of cost 2 would enter best[2] and then be added to it again for best[4].
        for (int budget = energy; budget >= card->energyCost(); --budget) {
            CardList with = best[budget - card->energyCost()];
            with.push_back(card);
            // Only a strict gain replaces a set, so ties keep the earlier one and a card without
            // hype is left out.
            if (HypeOf(with) > HypeOf(best[budget])) best[budget] = std::move(with);
        }
    }
    // This is best[energy]; the energy must not be negative, or there would be no entry to return.
    return best.back();
}

bool PlayerWins(const Deck& deck, const Bot& bot) {
    HeadlessMatch match(
        {.playerDeck = deck, .rivalDeck = bot.deck, .settings = ShippedRules(), .rivalType = bot.botType});
    return match.PlayOut(PlaceBestSet) == MatchWinner::Player;
}

double WinRate(const Deck& deck, const Bot& bot, int matches) {
    // This restarts the shared generator for the caller too.
    engine::Random::Seed(1);
    int wins = 0;
    for (int i = 0; i < matches; ++i) wins += PlayerWins(deck, bot);
    return 100.0 * wins / matches;
}

}  // namespace balance
