#pragma once

#include <memory>
#include <vector>

#include "match/Cards/CardList.h"

class Bot;
class DeckScriptable;
class MatchSettingsScriptable;

/// Whole matches under the shipped rules, played by a plain but sensible player.
namespace balance {

using Deck = std::shared_ptr<DeckScriptable>;

struct Rival {
    std::shared_ptr<Bot> bot;
    /// Where the player first meets it, counted from 0.
    int chapter = 0;
    bool isBoss = false;
};

std::shared_ptr<MatchSettingsScriptable> ShippedRules();
/// Every bot of the campaign once, chapter by chapter, each chapter's boss last.
std::vector<Rival> CampaignRivals();

/// What a new player starts with: the starter cards and the first character's own.
Deck StarterDeck();
/// One deck for each style of play, from tests/assets/builds.
std::vector<Deck> Builds();
/// As many of `cards` as a deck holds, picked at random.
Deck RandomDeck(CardList cards);

/// The cards of the hand with the most hype that the energy pays for. It looks at numbers only, not at effects.
CardList BestAffordableSet(const CardList& hand, int energy);
bool PlayerWins(const Deck& deck, const Bot& bot);
/// The percentage of matches that the player wins; a draw is no win. The same arguments give the same answer.
double WinRate(const Deck& deck, const Bot& bot, int matches);

}  // namespace balance
