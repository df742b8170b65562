#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessMatch.h"

namespace test {

/// Authors cards, decks and rules as XML and plays them in a headless match.
class MatchTest : public EngineTest {
public:
    MatchTest() { HeadlessMatch::RegisterTypes(); }

    template <class T>
    std::shared_ptr<T> Author(const std::string& xml) const {
        return engine::Assets::Load<T>(Write(xml));
    }
    /// Answers the path of the new asset.
    std::string Write(const std::string& xml) const;

    /// `effects` are the card's slot elements.
    CardPtr Card(const std::string& name, int cost, int hype, const std::string& effects = "",
                 const std::string& type = "HypeOnly") const;
    static std::shared_ptr<DeckScriptable> Deck(CardList cards);

    /// Starts an unshuffled match. `rules` and `ruleElements` go into the match settings.
    void Start(CardList playerCards, CardList rivalCards, const std::string& rules = "",
               const std::string& ruleElements = "");

    static MatchManager& Match() { return HeadlessMatch::Match(); }
    static CardsManager& Cards() { return HeadlessMatch::Cards(); }
    /// The first card of that name in the side's hand, or null.
    static CardPtr InHand(const std::string& name, PlayerType side = PlayerType::Player);
    void Place(const std::string& name, PlayerType side = PlayerType::Player) {
        match->Place(InHand(name, side), side);
    }
    static std::string Names(const CardList& cards);

    /// How many handlers are attached to the events that effects use.
    static int HandlerCount();

    std::shared_ptr<MatchSettingsScriptable> settings;
    std::optional<HeadlessMatch> match;
};

}  // namespace test
