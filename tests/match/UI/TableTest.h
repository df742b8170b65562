#pragma once

#include "match/UI/Hand/CardPlayerHand.h"
#include "match/UI/Hand/PlayerHandController.h"
#include "tests/match/MatchTest.h"
#include "tests/support/Pointer.h"

namespace test {

/// A match with the shipped board, card detail and resolution screens, played through the pointer.
class TableTest : public MatchTest {
public:
    /// Neither on the board nor on a card.
    static constexpr engine::Vec2 kNowhere{60, 900};

    /// Deals all the player's cards and opens the first play moment.
    void SitDown(const CardList& playerCards, int energy = 9, const CardList& rivalCards = {});
    /// Adds the screens to the match under way.
    void ShowTable();
    static void OpenPlayMoment();
    static void FinishResolution();
    static void SetState(const std::string& name, bool isOn);
    static bool IsOn(const std::string& state);

    static PlayerHandController& Table() { return *PlayerHandController::Instance; }
    static CardPlayerHand& ViewOf(const std::string& name);
    /// The middle of the view's cost badge, which no neighbour covers.
    static engine::Vec2 At(const CardPlayerHand& view);
    static engine::Vec2 At(const std::string& name) { return At(ViewOf(name)); }
    static engine::Vec2 OnBoard() { return Find("Board").WorldRect().Center(); }

    /// Presses the card and carries it there, without letting go.
    static void Carry(const std::string& name, engine::Vec2 to);
    /// Lets go, and waits until the cards have come to rest.
    static void Drop();
    static void Play(const std::string& name);

    /// "a b | c": the hand, then the board. Fails when the views are not the zones' cards, in order and no more.
    static std::string Shown();
};

}  // namespace test
