/*
 * Builds cards, decks and rules for tests and starts a headless match with them. Cards and rules
 * are formatted as XML, written as assets and loaded back by path, while decks are made directly
 * in memory.
 */
#include "tests/match/MatchTest.h"

namespace test {

// The counter is shared by all tests in the process, so no path is used twice. The answer leaves
// out the .xml suffix.
std::string MatchTest::Write(const std::string& xml) const {
    static int count = 0;
    std::string path = "authored-" + std::to_string(++count);
    WriteAsset(path + ".xml", xml);
    return path;
}

// Nothing is escaped, so a name must not hold quotes or other XML markup. Two calls with the same
// name still give different base IDs.
CardPtr MatchTest::Card(const std::string& name, int cost, int hype, const std::string& effects,
                        const std::string& type) const {
    return Author<CardScriptable>(fmt::format(
        R"(<CardScriptable name="{0}" cardName="{0}" _baseID="{1}" energyBase="{2}" scoreBase="{3}" type="{4}">{5}</CardScriptable>)",
        name, engine::Guid::New().ToString(), cost, hype, type, effects));
}

std::shared_ptr<DeckScriptable> MatchTest::Deck(CardList cards) {
    auto deck = std::make_shared<DeckScriptable>();
    deck->cards = std::move(cards);
    return deck;
}

void MatchTest::Start(CardList playerCards, CardList rivalCards, const std::string& rules,
                      const std::string& ruleElements) {
    // Ends the old match before its settings are replaced.
    match.reset();
    settings = Author<MatchSettingsScriptable>(fmt::format(
        R"(<MatchSettingsScriptable shufflePlayerDeck="false" {}>{}</MatchSettingsScriptable>)", rules, ruleElements));
    match.emplace(MatchSetup{Deck(std::move(playerCards)), Deck(std::move(rivalCards)), settings});
}

CardPtr MatchTest::InHand(const std::string& name, PlayerType side) {
    for (const CardPtr& card : Cards().ZonesOf(side).hand) {
        if (card->cardName == name) return card;
    }
    return nullptr;
}

std::string MatchTest::Names(const CardList& cards) {
    std::string names;
    for (const CardPtr& card : cards) names += (names.empty() ? "" : " ") + card->cardName;
    return names;
}

// An event left out here escapes the leak check in RandomMatches, so an event that effects begin
// to use belongs in this list.
int MatchTest::HandlerCount() {
    const auto count = [](const auto&... events) { return (events.HandlerCount() + ...); };
    return count(GameEvents::CardPlacement, GameEvents::CardModified, GameEvents::CardDrawComplete,
                 GameEvents::BoardBeforePlaceCard, GameEvents::BoardAfterReturnCard, GameEvents::EnergyUpdate,
                 GameEvents::TurnResolutionStart, GameEvents::ActorResolutionEnd, GameEvents::TurnEnd,
                 GameEvents::MatchEnd, GameEvents::LevelRestart);
}

}  // namespace test
