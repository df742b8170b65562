/*
 * Runs the older tutorial inside a match with a known hand and checks its steps one at a time. A
 * step can stop time, block dragging, lift objects above a dark background, and show bubbles and
 * markers, and clearing it has to undo that. The tests call steps and the manager directly, since
 * the scene itself starts none. Later tests cover the conditions that start or complete a step,
 * the restrictions on ending a turn and the zoom panel.
 */
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UiTree.h"
#include "game/_OLD_Scripts/Tutorial/TutorialManager.h"
#include "game/_OLD_Scripts/Tutorial/TutorialTextBubble.h"
#include "match/Cards/CardsManager.h"
#include "match/Flow/MatchManager.h"
#include "match/UI/Hand/CardPlayerHand.h"
#include "match/UI/Hand/PlayerHandController.h"
#include "tests/game/_OLD_Scripts/OlderScreensTest.h"

namespace {

using engine::Canvas;
using engine::Object;
using engine::Time;
using testing::ElementsAre;

class OlderTutorialTest : public test::OlderScreensTest, public engine::Tracked {
protected:
    void SetUp() override {
        OlderScreensTest::SetUp();
        // The listener is added before the scene opens, so that a request made while it loads is
        // counted too.
        GameEvents::GameStartRequest.Add(this, [this] { ++startRequests; });
        Open("OlderTutorial");
        game->Until("EndTurnButton");
        // A fixed hand of two cards replaces the dealt one, so tests can name the cards they drag.
        CardsManager::Instance->SetPlayerHand({Card("toe-taps"), Card("comet-tail")}, true);
        game->Wait(1);
    }

    static TutorialManager& Manager() { return *TutorialManager::Instance; }
    static bool IsDragBlocked() { return PlayerHandController::Instance->cardDragBlocked(); }
    static Object& Part(const std::string& name) { return *Manager().Owner().Find(name); }
    // The result is used without a look, so the card has to be in the hand.
    static Object& InHand(const std::string& card) { return *TutorialManager::FindInHand(Card(card)); }
    // This is the order in effect on the screen, which can differ from the number set on a canvas
    // of the object's own.
    static int OrderOf(const Object& object) { return engine::UiTree::PlacementOf(object).sortingOrder; }
    TutorialStep& Step(int index) {
        TutorialStep& step = Manager().tutorialSteps.at(index);
        // Each call adds one more listener, so a test asks for a step once and keeps the
        // reference. Asking twice would count its completions double.
        step.onComplete.Add(this, [this] { ++completions; });
        return step;
    }

    int startRequests = 0;
    int completions = 0;
};

TEST_F(OlderTutorialTest, ArmsNoStepSoTheRoundPlaysAsAnyOther) {
    // The tutorial scene has to ask for the game to start exactly once.
    EXPECT_EQ(startRequests, 1);
    game->Drag("HandCards/toe-taps_Clone", "Board");
    game->Wait(1);
    EXPECT_EQ(CardsManager::Instance->PlayerTurnResolution().size(), 1);

    // The check runs in every frame until the second round, so a bubble that shows for a moment is
    // caught too.
    game->onFrame = [] { ASSERT_TRUE(Manager().Owner().GetAllInChildren<TutorialTextBubble>().empty()); };
    game->Tap("EndTurnButton");
    game->Until([] { return MatchManager::Instance->CurrentRound() == 2; }, "the second round");
}

TEST_F(OlderTutorialTest, ClearingAStepUndoesAllItDidAndItRunsOnlyOnce) {
    TutorialStep& welcome = Step(0);
    Object& readouts = *welcome.objectsToHighlight.at(0);
    const int order = OrderOf(readouts);
    // Clearing a step that is not running must do nothing. It would otherwise add to the single
    // completion expected below.
    welcome.ClearTutorial();

    welcome.DisplayTutorial();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(IsDragBlocked() && Manager().isBlockingDrag && Shows("MiddleBubble"));
    EXPECT_FALSE(CanPress("EndTurnButton"));
    // The highlighted object has to end up above the dark background, or it would be covered with
    // the rest.
    EXPECT_GT(OrderOf(readouts), Manager().backgroundOrder);

    welcome.ClearTutorial();
    // This step may run once only. A second run would complete at the next line and make the count
    // 2.
    welcome.DisplayTutorial();
    welcome.ClearTutorial();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsDragBlocked() || Manager().isBlockingDrag || Shows("MiddleBubble"));
    EXPECT_TRUE(CanPress("EndTurnButton"));
    EXPECT_EQ(OrderOf(readouts), order);
}

TEST_F(OlderTutorialTest, ADelayedStepWaitsInRealTimeCanBeCalledOffAndRepeats) {
    TutorialStep& endTurn = Step(2);
    // With game time stopped, a delay that counted game time would never end.
    Time::SetScale(0);
    endTurn.DisplayTutorial();
    // The second call comes during the delay. The clearing has to call off whatever both of them
    // began, so no bubble shows a second later.
    endTurn.DisplayTutorial();
    endTurn.ClearTutorial();
    game->Wait(1);
    EXPECT_FALSE(Shows("RightBubble"));

    // Unlike the welcome step, this one may run again, and each run has to wait out its delay
    // afresh.
    for (int run = 0; run < 2; ++run) {
        endTurn.DisplayTutorial();
        EXPECT_FALSE(Shows("RightBubble"));
        game->Wait(1);
        EXPECT_TRUE(Shows("RightBubble"));
        EXPECT_LT(glm::distance(Showing("TapMarker").WorldPosition(), Showing("EndTurnButton").WorldPosition()), 0.1f);
        endTurn.ClearTutorial();
        EXPECT_FALSE(Shows("TapMarker"));
    }
    // The run that was called off before its bubble showed counts as completed as well: 1 + 2
    // makes 3.
    EXPECT_EQ(completions, 3);
}

TEST_F(OlderTutorialTest, DialogsAdvanceInGroupsAndHideEachEarlierOneOnce) {
    const auto at = [](const char* name) { return Part(name).Get<TutorialTextBubble>(); };
    // One place stands for each bubble, with a dash if it is hidden: "ab-" means a on the left, b
    // in the middle and nothing on the right.
    const auto shown = [] {
        std::string texts;
        for (const char* name : {"LeftBubble", "MiddleBubble", "RightBubble"}) {
            texts += Shows(name) ? TextOf(std::string(name) + "/Text") : "-";
        }
        return texts;
    };
    TutorialStep& step = Step(0);
    // The true on a brings b along with it, and b ends the group. c has false, so it stands alone
    // until the next advance.
    step.dialogs = {{"a", at("LeftBubble"), true},
                    {"b", at("MiddleBubble")},
                    {"c", at("LeftBubble"), false, 9},
                    {"d", at("RightBubble"), true}};

    step.DisplayTutorial();
    EXPECT_EQ(shown(), "ab-");
    step.AdvanceDialogs();
    // a and b are hidden together as c appears, and c reuses the left bubble that a had.
    EXPECT_EQ(shown(), "c--");
    step.AdvanceDialogs();
    // c is still up when d arrives. Hiding a once more because of the shared bubble would take c
    // away here.
    EXPECT_EQ(shown(), "c-d");
    EXPECT_TRUE(Part("InputBlocker").IsActive());
    step.AdvanceDialogs();
    EXPECT_FALSE(Part("InputBlocker").IsActive());
    // Running out of dialogs frees the input but does not complete the step, which only clearing
    // it does here.
    EXPECT_EQ(completions, 0);
}

TEST_F(OlderTutorialTest, ACardsMarkerGoesWhenThatCardIsTouchedAndAMarkerWithoutATargetEndsTheList) {
    TutorialStep& step = Step(1);
    // This card is not in the hand, so its marker has no target. The list ends there, and the tap
    // marker of the next entry must not appear.
    step.callsToAction.push_back({.card = Card("nutmeg")});
    step.callsToAction.push_back({.location = Showing("EndTurnButton")});
    step.DisplayTutorial();
    EXPECT_FALSE(Shows("TapMarker"));
    EXPECT_EQ(Showing("DragMarker").Parent(), &InHand("comet-tail"));
    EXPECT_NEAR(Showing("DragMarker").WorldPosition().y - InHand("comet-tail").WorldPosition().y, 158.14, 0.01);

    // Playing the other card leaves the marker where it is, and only a touch on its own card
    // removes it.
    game->Drag("HandCards/toe-taps_Clone", "Board");
    game->Wait(1);
    EXPECT_TRUE(Shows("DragMarker"));
    game->Tap("HandCards/comet-tail_Clone");
    EXPECT_FALSE(Shows("DragMarker"));
    step.ClearTutorial();
}

TEST_F(OlderTutorialTest, HighlightsLiftEachCanvasOnceAndLeaveNoTrace) {
    // Outer has no canvas, Inner has one with order 2, and Hidden has one but is switched off.
    // They stand for the three cases that a highlight meets.
    Object& outer = Object::Create("Outer", &Showing("Table"));
    Object& inner = Object::Create("Inner", &outer);
    inner.Add<Canvas>().sortingOrder = 2;
    const int lift = Manager().backgroundOrder + 1;

    Object& hidden = Object::Create("Hidden", &outer);
    hidden.Add<Canvas>();
    hidden.SetActive(false);

    // Both objects are named twice, and Inner is also reached through Outer. Lifting a canvas once
    // per mention would raise it too far.
    Manager().HighlightObjects({inner, outer, inner, outer});
    EXPECT_EQ(hidden.Require<Canvas>().sortingOrder, lift);
    EXPECT_EQ(OrderOf(outer), lift);
    // The canvas keeps its own 2 on top of the lift, so the order among highlighted canvases
    // survives.
    EXPECT_EQ(OrderOf(inner), lift + 2);

    Manager().ClearHighlights();
    // The canvas that the highlight gave to Outer has to be removed again, not just reset.
    EXPECT_TRUE(outer.Components().empty());
    EXPECT_EQ(inner.Require<Canvas>().sortingOrder, 2);
    // Inner has its 2 back, but that number no longer takes effect, and Inner is drawn in the
    // order of the table around it.
    EXPECT_EQ(OrderOf(inner), OrderOf(Showing("Table")));
}

TEST_F(OlderTutorialTest, EachHandlerAnswersOnlyTheMomentItsStepNames) {
    using enum PlayerType;
    using S = TutorialStep;
    const auto view = [](bool isRight) { return InHand(isRight ? "toe-taps" : "comet-tail").Get<CardPlayerHand>(); };
    // Every call makes a new copy, so a step has to recognise a card by what it is and not by its
    // pointer.
    const auto card = [](bool isRight) { return Card(isRight ? "toe-taps" : "comet-tail")->CreateCopy(); };
    // Called first with a wrong moment, and then with the right one.
    using Handler = std::function<void(S&, bool)>;
    // Each row pairs a handler that starts a step with one that completes it, and ok picks the
    // argument that fits the step set up below. Cards are turned round for completing, because the
    // start card is toe-taps and the completing card comet-tail. One handler gets no turn, so its
    // row changes the step's own turn to the current round instead.
    const std::pair<Handler, Handler> pairs[] = {
        {[](S& s, bool ok) { s.TurnEventStart(ok ? 1 : 2, Rival); },
         [](S& s, bool ok) { s.CardDrawComplete(ok ? 2 : 1, 2); }},
        {[](S& s, bool ok) { s.PlayerScoreStart(10, ok ? Player : Rival); },
         [](S& s, bool ok) { s.RivalScoreComplete(ok ? 20 : 10, Rival); }},
        {[](S& s, bool ok) { s.RivalScoreStart(ok ? 10 : 20, Rival); },
         [](S& s, bool ok) { s.PlayerScoreComplete(20, ok ? Player : Rival); }},
        {[](S& s, bool ok) { s.RivalCardStart(ok ? Rival : Player); },
         [](S& s, bool ok) { s.completeTurn = ok ? 1 : 2, s.PlayerCardComplete(Player); }},
        {[&](S& s, bool ok) { s.CardTapStart(view(ok), CardPlacement::Board); },
         [&](S& s, bool ok) { s.CardZoomComplete(card(!ok)); }},
        {[&](S& s, bool ok) { s.CardZoomStart(card(ok)); },
         [&](S& s, bool ok) { s.CardTapComplete(view(!ok), CardPlacement::Board); }},
        {[](S& s, bool) { s.StartOtherTutorialComplete(); }, [](S& s, bool) { s.CompleteOtherTutorialComplete(); }},
    };
    int row = 0;
    for (const auto& [start, complete] : pairs) {
        TutorialStep step;
        std::tie(step.startTurn, step.startScore, step.startCard) = std::tuple(1, 10, card(true));
        std::tie(step.completeTurn, step.completeScore, step.completeCard) = std::tuple(2, 20, card(false));
        // The last row ignores ok. With two tutorials named, its first call leaves one
        // outstanding, and the second starts or completes the step.
        step.startOtherTutorials = step.completeOtherTutorials = {"one", "two"};

        std::vector<bool> isRunning;
        for (const Handler& handler : {start, complete}) {
            for (const bool ok : {false, true}) {
                handler(step, ok);
                // The drag block serves as the sign that the step is running.
                isRunning.push_back(Manager().isBlockingDrag);
            }
        }
        // The four answers follow a wrong start, a right start, a wrong completion and a right
        // completion.
        EXPECT_THAT(isRunning, ElementsAre(false, true, true, false)) << "row " << row;
        ++row;
    }
}

TEST_F(OlderTutorialTest, OtherStepsAreFoundInTheOrderNamedAndOnlyOnce) {
    TutorialStep& step = Step(1);
    // The unknown name is passed over, and the result keeps the order of the names, not that of
    // the steps.
    step.FindOtherTutorials({"EndTheTurn", "Unknown", "Welcome"}, false);
    // An empty list of names still gives the earlier result, so the first search was kept. The
    // true in the next call makes it search again.
    EXPECT_THAT(step.FindOtherTutorials({}, false), ElementsAre(&Step(2), &Step(0)));
    EXPECT_THAT(step.FindOtherTutorials({"Welcome"}, true), ElementsAre(&Step(0)));
}

TEST_F(OlderTutorialTest, RestrictionsReadTheBoardAndTheEnergyLeft) {
    using enum TutorialRestrictions;
    const CardList both = {Card("toe-taps"), Card("comet-tail")};
    // Round n reads entry n - 1. Round 1 wants one card of the list on the board, round 2 both,
    // and round 3 that no card in the hand can still be paid for. Round 4 has no entry, so nothing
    // holds it back.
    Manager().turnRestrictions = {{CardFromList, both}, {AllFromList, both}, {AllValidCards, {}}};
    const auto met = [] {
        std::vector<bool> rounds;
        for (int round = 1; round <= 4; ++round) rounds.push_back(Manager().CheckRestrictions(round));
        return rounds;
    };
    const auto play = [this](const std::string& card) {
        // The energy is exactly the price of this card, so playing it leaves none. That is why
        // round 3 is met after toe-taps although comet-tail is still in the hand.
        MatchManager::Instance->SetPlayerEnergy(Card(card)->energyCost());
        EXPECT_FALSE(Manager().CheckRestrictions(3)) << card << " is just affordable";
        game->Drag("HandCards/" + card + "_Clone", "Board");
        game->Wait(1);
    };

    EXPECT_THAT(met(), ElementsAre(false, false, false, true));
    play("toe-taps");
    EXPECT_THAT(met(), ElementsAre(true, false, true, true));
    play("comet-tail");
    EXPECT_THAT(met(), ElementsAre(true, true, true, true));
}

TEST_F(OlderTutorialTest, AZoomHidesTheBackgroundAndRestoresItAsItWas) {
    // Both cases are needed: a background that was hidden before the zoom must not appear when the
    // zoom closes.
    for (const bool wasShown : {true, false}) {
        Part("Shade").SetActive(wasShown);
        GameEvents::ZoomPanelOpen.Raise(nullptr);
        EXPECT_FALSE(Part("Shade").IsActive());
        GameEvents::ZoomPanelClose.Raise(nullptr);
        EXPECT_EQ(Part("Shade").IsActive(), wasShown);
    }
}

}  // namespace
