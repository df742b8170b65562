#pragma once

#include <functional>
#include <memory>

#include "match/Campaign/Bot.h"
#include "match/Cards/CardsManager.h"
#include "match/Cards/DeckScriptable.h"
#include "match/Flow/MatchManager.h"

namespace test {

/// Stands in for the player's hand on screen, and keeps the cards that it would show.
class FakeHand final : public IHandView, public engine::Tracked {
public:
    CardList hand;
    CardList board;
    /// The card under the player's finger.
    CardPtr dragged;

    void AddCard(const CardPtr& card, bool /*forceUpdate*/, bool /*forceReposition*/) override { hand.push_back(card); }
    void RemoveCardFromPlayerHand(const CardPtr& card) override { Remove(hand, card.get()); }
    void ClearPlayerHand() override { hand.clear(); }
    void RepositionCards(bool /*immediate*/) override {}
    void RefreshLayout() override {}
    float CardAnimationLength() const override { return 0; }
    void PlaceCard() override;
    bool CanReturnCard(const CardPtr& card) const override { return card == dragged && Contains(board, card.get()); }
    void ClearPlayerBoard() override { board.clear(); }
};

struct MatchSetup {
    std::shared_ptr<DeckScriptable> playerDeck;
    std::shared_ptr<DeckScriptable> rivalDeck;
    std::shared_ptr<MatchSettingsScriptable> settings;
    BotType rivalType = BotType::Random;
};

/// A real match without its screens, on a clock that takes long steps. One at a time.
/// It brings a campaign of its own, which takes the place of any other.
class HeadlessMatch {
public:
    using Strategy = std::function<void(HeadlessMatch&)>;

    /// For a program that is no `EngineTest`: registers the types, finds the assets and silences the information log.
    static void SetUpProcess();
    /// The types of the match and of every layer below it.
    static void RegisterTypes();

    /// Deals, and stops at the play moment of the first round.
    explicit HeadlessMatch(const MatchSetup& setup);
    /// Leaves the match, finished or not.
    ~HeadlessMatch();

    static MatchManager& Match() { return *MatchManager::Instance; }
    static CardsManager& Cards() { return *CardsManager::Instance; }
    const FakeHand& ShownHand() const { return _hand; }

    /// The cards of the side's hand that it can pay for, in hand order.
    static CardList Affordable(PlayerType side);
    /// Does not ask whether the side can pay.
    void Place(CardPtr card, PlayerType side = PlayerType::Player);
    /// The player takes the last card back from the board.
    void TakeBack();
    /// The rival's way: the first card it can pay for, again and again while it has energy.
    void PlayLikeRival(PlayerType side);

    static void Step();
    /// Ends the play moment and lets both boards resolve. The round's scores still stand afterwards.
    static void Resolve();
    /// Resolves, then goes on to the next round's play moment or to the end of the match.
    static void EndRound();
    /// Plays the remaining rounds. In each the rival places first, as it does on screen, and `playerTurn` answers;
    /// without one the player plays like the rival.
    MatchWinner PlayOut(const Strategy& playerTurn = {});

private:
    FakeHand _hand;
    engine::Ref<engine::Object> _root;
};

}  // namespace test
