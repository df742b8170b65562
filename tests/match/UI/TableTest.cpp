/*
 * Sets up a match with its real screens and offers the steps the UI tests share. SitDown() starts
 * the match, ShowTable() adds the screens and opens the play moment, and Carry(), Drop() and
 * Play() act on cards by name through touches. Shown() then reports both zones and checks them on
 * the way.
 */
#include "tests/match/UI/TableTest.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "kestrin/UIState/UIStateController.h"
#include "kestrin/UIState/UIStateDependentBehaviour.h"

namespace test {
namespace {

using engine::Assets;
using engine::Include;
using engine::Scenes;
using Kestrin::UIStateController;

constexpr float kSettle = 0.4f;

std::shared_ptr<Kestrin::UIState> State(const std::string& name) {
    return Assets::Load<Kestrin::UIState>("states/" + name);
}

CardList CardsOf(const std::vector<PlayerHandController::View>& views) {
    CardList cards;
    for (const auto& view : views) cards.push_back(view->Scriptable());
    return cards;
}

}  // namespace

void TableTest::SitDown(const CardList& playerCards, int energy, const CardList& rivalCards) {
    // Draws up to 20 cards, which puts a small deck into the hand whole.
    Start(playerCards, rivalCards,
          fmt::format(R"(initialCardDraw="20" startingEnergy="{}" startingPlayer="Player")", energy));
    ShowTable();
}

void TableTest::ShowTable() {
    for (const char* state : {"PlayerBoard", "Resolution", "TurnChange"}) {
        // The states are registered before the screens whose parts depend on them.
        UIStateController::Service->RegisterState(State(state), 0);
    }
    for (const std::string screen : {"board", "card-detail", "resolution-cards"}) {
        engine::Object& root =
            engine::Instantiate(Assets::Load<engine::Template>("screens/" + screen), &Match().Owner());
        // Hidden parts are included, since a part that starts inactive must still react when its
        // state comes on.
        for (const auto& part : root.GetAllInChildren<Kestrin::UIStateDependentBehaviour>(Include::Inactive)) {
            part->Register();
        }
    }
    OpenPlayMoment();
}

void TableTest::OpenPlayMoment() {
    SetState("PlayerBoard", true);
    Wait(kSettle);
}

void TableTest::FinishResolution() {
    StepUntil([] { return UIStateController::Service->IsStateActive(Match().endTurnCameraState); });
}

void TableTest::SetState(const std::string& name, bool isOn) {
    UIStateController::Service->SetState(State(name), isOn);
}

bool TableTest::IsOn(const std::string& state) {
    return UIStateController::Service->IsStateActive(State(state));
}

CardPlayerHand& TableTest::ViewOf(const std::string& name) {
    for (const auto& view : Scenes::FindAll<CardPlayerHand>()) {
        if (view->Scriptable()->cardName == name) return *view;
    }
    // Ends the test with the missing name instead of returning a view of another card.
    throw std::runtime_error("No view shows " + name);
}

engine::Vec2 TableTest::At(const CardPlayerHand& view) {
    // Cards overlap in the fan, so the energy number is a better grip than the centre.
    return view.Owner().Find("Face/Energy")->WorldPosition();
}

void TableTest::Carry(const std::string& name, engine::Vec2 to) {
    Press(At(name));
    // Leaves the finger down, so the caller must release it.
    MoveTo(to, 5);
}

void TableTest::Drop() {
    Release();
    Wait(kSettle);
}

void TableTest::Play(const std::string& name) {
    Carry(name, OnBoard());
    Drop();
}

std::string TableTest::Shown() {
    const CardList hand = CardsOf(Table().GetHandCards());
    const CardList board = CardsOf(Table().GetBoardCards());
    EXPECT_EQ(hand, Cards().PlayerHand());
    EXPECT_EQ(board, Cards().PlayerTurnResolution());
    // Counts hidden views too, so one left behind by a removed card is noticed.
    EXPECT_EQ(Scenes::FindAll<CardPlayerHand>(Include::Inactive).size(), hand.size() + board.size());
    EXPECT_FALSE(Table().isDraggingCard());
    return Names(hand) + " | " + Names(board);
}

}  // namespace test
