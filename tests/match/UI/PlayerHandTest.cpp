/*
 * Plays the player's side of a match with simulated touches and compares the table with the match
 * state. A test deals cards, carries, drops or taps them by name, and reads the result as "hand |
 * board" from Shown(), which also checks the views against the card zones. Gesture events gather
 * in one list that TakeEvents() empties, so a check covers what happened since the previous call.
 * The last fixture builds on the same helpers to play seeded matches with random gestures while
 * effects add and remove cards.
 */
#include "core/Localize/TextLocalization.h"
#include "core/Settings/SettingsController.h"
#include "engine/base/Random.h"
#include "engine/platform/Screen.h"
#include "engine/text/Label.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UiTree.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/events/BoxCollider2D.h"
#include "match/UI/Cards/CardDisplay.h"
#include "tests/match/UI/TableTest.h"

namespace {

using engine::Input;
using engine::Random;
using engine::Vec2;
using test::MoveTo;
using test::Press;
using test::Release;
using test::Tap;
using testing::ElementsAre;
using testing::IsEmpty;

class PlayerHand : public test::TableTest {
public:
    // The listeners are bound to this fixture, since they write into its event list.
    PlayerHand() {
        const auto note = [this](auto& event, std::string gesture) {
            // The zone depends on the gesture: a start names the zone the card leaves, an end the
            // one it lands in, and a tap the opposite of where the card lies. Tapping a hand card
            // therefore gives "tap a Board".
            event.Add(this, [this, gesture](const engine::Ref<CardPlayerHand>& view, CardPlacement zone) {
                events.push_back(
                    fmt::format("{} {} {}", gesture, view->Scriptable()->cardName, engine::EnumName(zone)));
            });
        };
        note(GameEvents::PlayerCardTap, "tap");
        note(GameEvents::PlayerCardDragStart, "start");
        note(GameEvents::PlayerCardDragEnd, "end");
    }

    /// Cards a, b, c, ... that cost 1, 2, 3, ...
    CardList Lettered(int count) const {
        CardList cards;
        // The costs add up quickly: seven cards cost 1 + 2 + ... + 7 = 28, which is the energy the
        // full board below is dealt.
        for (int i = 0; i < count; ++i) cards.push_back(Card(std::string(1, static_cast<char>('a' + i)), i + 1, 5));
        return cards;
    }
    // Hands over the list and leaves an empty one behind, so a later check does not see these
    // events again.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
    static bool IsSlotLit() { return Find("DropSlot/Highlight").IsActive(); }
    static std::string DetailShown() { return Find("Detail/Card").Require<CardDisplay>().CurrentCard()->cardName; }

    std::vector<std::string> events;
};

// Both limits are set here so that the cases can sit right beside them.
TEST_F(PlayerHand, TellsATapFromADragByTimeAndDistance) {
    SitDown(Lettered(1));
    Table().maxClickDistance = 100;
    Table().dragDelay = 0.2f;
    // A distance of exactly 100 still counts as a tap and 101 starts a drag. Without movement, 0.1
    // s stays under the 0.2 s delay and 0.22 s passes it.
    const struct {
        float seconds, distance;
        const char* first;
    } cases[] = {
        {0.1f, 40, "tap a Board"}, {0, 100, "tap a Board"}, {0, 101, "start a Hand"}, {0.22f, 0, "start a Hand"}};

    for (const auto& [seconds, distance, first] : cases) {
        // Whole coordinates keep the moved distance at exactly 100 or 101. A fractional start
        // could tip the case on the limit to the other side through float rounding.
        const Vec2 from = glm::round(At("a"));
        Press(from);
        MoveTo(from + Vec2(distance, 0));
        Wait(seconds);
        Drop();
        // A drag also records its end, so just the first event tells the two gestures apart.
        EXPECT_EQ(TakeEvents().at(0), first) << seconds << " s, " << distance;
        // A tap opens the detail, which blocks drags. It has to be closed, and given time to go,
        // before the next case.
        SetState("MatchCardDetail", false);
        Wait(0.4f);
        EXPECT_EQ(Shown(), "a | ");
    }
}

TEST_F(PlayerHand, PlaysOnlyAnAffordableCardThatIsDroppedOnTheBoard) {
    // With 4 energy, b takes 2 and leaves 2. That is too little for c at 3 but enough for a at 1.
    SitDown(Lettered(4), 4);
    Carry("b", OnBoard());
    EXPECT_TRUE(IsSlotLit());
    // The dragged view follows the finger, so its own position must match the touch point.
    EXPECT_NEAR(glm::distance(Vec2(ViewOf("b").Owner().WorldPosition()), OnBoard()), 0, 0.1f);
    Drop();
    EXPECT_FALSE(IsSlotLit());
    EXPECT_EQ(Shown(), "a c d | b");
    EXPECT_THAT(TakeEvents(), ElementsAre("start b Hand", "end b Board"));

    Carry("c", OnBoard());
    // The slot stays dark over the board because c cannot be paid for, which tells the player
    // before letting go.
    EXPECT_FALSE(IsSlotLit());
    Drop();
    Carry("a", kNowhere);
    Drop();
    EXPECT_EQ(Shown(), "a c d | b");
    EXPECT_EQ(Match().PlayerEnergy(), 2);
    // Both drags end in the hand for different reasons: c was too dear, a was let go off the
    // board.
    EXPECT_THAT(TakeEvents(), ElementsAre("start c Hand", "end c Hand", "start a Hand", "end a Hand"));

    // On a slow frame, a whole flick is one move.
    test::Drag(At("a"), OnBoard(), 1);
    // The board keeps the order of play, so a comes after b although it is cheaper.
    EXPECT_EQ(Shown(), "c d | b a");
}

TEST_F(PlayerHand, GreysTheCardsInTheHandThatCannotBePaidForWhateverChangesTheirCostOrTheEnergy) {
    SitDown(Lettered(4), 2);
    // Collects the greyed names, with a bar before those on the board. As the expected strings
    // hold no bar, a greyed board card would fail the check too.
    const auto greyed = [] {
        std::string names;
        for (const auto& view : Table().GetHandCards()) {
            if (engine::UiTree::PlacementOf(*view->Owner().Find("Face/Art")).isGreyed)
                names += view->Scriptable()->cardName;
        }
        for (const auto& view : Table().GetBoardCards()) {
            if (engine::UiTree::PlacementOf(*view->Owner().Find("Face/Art")).isGreyed)
                names += "|" + view->Scriptable()->cardName;
        }
        return names;
    };
    // With 2 energy, c at 3 and d at 4 are out of reach. Playing a leaves 1, which greys b at 2 as
    // well.
    EXPECT_EQ(greyed(), "cd");
    Play("a");
    EXPECT_EQ(greyed(), "bcd");
    // This buff lowers the cost: b drops from 2 to 1 and fits the remaining energy again, without
    // any card being played.
    ViewOf("b").Scriptable()->AddModifier(CardVariableAttributes::Energy, CardModifyType::Buff, 1);
    Step();
    EXPECT_EQ(greyed(), "cd");
    // Taking a back returns its 1 energy. With 2 to spend, c and d are still too dear.
    Carry("a", kNowhere);
    Drop();
    EXPECT_EQ(greyed(), "cd");
}

TEST_F(PlayerHand, SaysWhyACardDroppedOnTheBoardWentBackAndSaysNothingOtherwise) {
    // The checks below look for English words, so the language must not depend on an earlier test.
    Localize::TextLocalization::SelectLanguage("en");
    SitDown(Lettered(4), 2);
    const engine::Object& notice = Find("RefusedCard/Notice");
    // A hidden notice counts as silence, whatever text its label still holds.
    const auto says = [&] {
        return notice.IsActiveInHierarchy() ? Find("RefusedCard/Notice/Label").Require<engine::Label>().Text() : "";
    };

    // Neither a card let go off the board nor one that was paid for may bring up the notice.
    Carry("d", kNowhere);
    Drop();
    Play("a");
    EXPECT_EQ(says(), "");

    Carry("c", OnBoard());
    Drop();
    EXPECT_EQ(Shown(), "b c d | a");
    // Playing a left 1 of the 2 energy. The text has a non-breaking space before the number, and a
    // plain space in the expected string would not match.
    EXPECT_THAT(says(), testing::AllOf(testing::HasSubstr("costs 3"), testing::HasSubstr("you have\u00a01")));
    // The first notice is still up when d is refused. If d did not restart the time, its notice
    // would go early with that of c.
    Wait(2);
    Carry("d", OnBoard());
    Drop();
    EXPECT_THAT(says(), testing::HasSubstr("costs 4"));
    Wait(2);
    // Drop() already waits 0.4 s, so this looks at the notice 2.4 s after the release and the last
    // check at 3.4 s. It has to vanish in between.
    EXPECT_NE(says(), "") << "the second card's notice lasts its own time";
    Wait(1);
    EXPECT_EQ(says(), "");
}

TEST_F(PlayerHand, TheNoticeOfARefusedCardFitsInEveryLanguageOnTheNarrowestScreen) {
    using Localize::TextLocalization;
    engine::Screen::SetPixelSize(1024, 768);
    // A cost of 10 against 9 energy is refused every time, so the same card returns to the hand
    // and serves all languages. It also puts a two-digit number into the text.
    SitDown({Card("costly", 10, 5)}, 9);
    for (const std::string& language : TextLocalization::AvailableLanguages) {
        TextLocalization::SelectLanguage(language);
        Carry("costly", OnBoard());
        Drop();
        // The label must be laid out with the new text before its overflow can be measured.
        engine::Canvas::ForceUpdate();
        const engine::Label& label = Find("RefusedCard/Notice/Label").Require<engine::Label>();
        EXPECT_FALSE(label.Overflows() || label.HasMissingGlyph()) << language << ": " << label.Text();
    }
}

TEST_F(PlayerHand, TakesBackOnlyTheLastCard) {
    SitDown(Lettered(3));
    Play("a");
    Play("b");
    // Drops the events of the two plays so that the next check starts from nothing.
    TakeEvents();

    // Since b was played later, a cannot be picked up at all: not even a start is raised.
    Carry("a", kNowhere);
    Drop();
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // A drop elsewhere on the board leaves the card in play. Energy stays at 9 - 1 - 2 = 6.
    Carry("b", OnBoard() + Vec2(200, 0));
    Drop();
    EXPECT_EQ(Shown(), "c | a b");
    EXPECT_EQ(Match().PlayerEnergy(), 6);

    // Off the board, b gives back its 2 energy, 6 + 2 = 8, and joins the end of the hand rather
    // than its old place.
    Carry("b", kNowhere);
    Drop();
    EXPECT_EQ(Shown(), "c b | a");
    EXPECT_EQ(Match().PlayerEnergy(), 8);

    // With b gone, a is the last card on the board and answers to the finger.
    Tap(At("a"));
    EXPECT_THAT(TakeEvents(), ElementsAre("start b Board", "end b Board", "start b Board", "end b Hand", "tap a Hand"));
}

TEST_F(PlayerHand, ScrollsAFullBoardToItsNewestCard) {
    SitDown(Lettered(7), 28);
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) Play(name);
    // The viewport is read once, because scrolling moves the cards and not the board's own
    // rectangle.
    const engine::Rect board = Find("Board").WorldRect();
    EXPECT_TRUE(board.Contains(At("g")));
    EXPECT_FALSE(board.Contains(At("a")));

    // Rebuilding the board brings it back to its first card, which had been scrolled out of view.
    Table().Run(Table().ForceRebuildBoard());
    Step();
    EXPECT_TRUE(board.Contains(At("a")));
}

TEST_F(PlayerHand, TheTimerEndsAGestureAsIfLetGoOffTheBoard) {
    SitDown(Lettered(3));
    Carry("b", OnBoard());
    // The finger stays down over the board until the round timer runs out. The card must still go
    // back to the hand.
    StepUntil([] { return !Match().IsPlayMoment(); });
    EXPECT_EQ(Shown(), "a b c | ");
    // The finger has to be lifted before the next match is dealt, or its first press would not be
    // a new one.
    Release();

    SitDown(Lettered(3));
    Play("a");
    // The same rule for a card already in play: held over the board when time runs out, it is
    // taken back to the end of the hand.
    Carry("a", OnBoard());
    StepUntil([] { return !Match().IsPlayMoment(); });
    EXPECT_EQ(Shown(), "b c a | ");
    Release();

    // A press that is still held must not turn into a drag a round later.
    SitDown(Lettered(3));
    TakeEvents();
    Press(At("a"));
    // Ends the play moment at once, before the press has had time to become a drag.
    GameEvents::RoundTimerComplete.Raise();
    FinishResolution();
    Match().EndTurn();
    OpenPlayMoment();
    Drop();
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(PlayerHand, AGestureEndsCleanlyWhenAnEffectTakesItsCard) {
    SitDown(Lettered(5));
    Press(At("a"));
    // The card goes while it is pressed but not yet dragged. Holding on and letting go must then
    // raise nothing.
    Cards().RemoveCardFromPlayerHand(InHand("a"));
    Wait(0.5f);
    Drop();
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Carry("b", OnBoard());
    // Removing the card ends the drag right away, before the finger lifts, so the slot, the drag
    // flag and the board's scrolling are checked ahead of Drop().
    Cards().RemoveCardFromPlayerHand(InHand("b"));
    EXPECT_FALSE(Table().isDraggingCard());
    EXPECT_FALSE(IsSlotLit());
    EXPECT_TRUE(Find("Board").Require<engine::ScrollRect>().IsEnabled());
    Drop();
    EXPECT_EQ(Shown(), "c d e | ");
    // A start is matched by an end even though the card has left the match.
    EXPECT_THAT(TakeEvents(), ElementsAre("start b Hand", "end b Hand"));

    Play("c");
    Carry("c", kNowhere);
    // The effect returns c to the hand while the finger holds it, so the release finds a card that
    // has already moved.
    Cards().ReturnCardFromPlayerResolution(Cards().PlayerTurnResolution().back());
    Drop();
    EXPECT_EQ(Shown(), "d e c | ");

    Carry("d", OnBoard());
    Cards().ClearPlayerHand();
    Drop();
    EXPECT_EQ(Shown(), " | ");
    // Playing c cost 3 of the 9 energy. The effect that returned it gave nothing back, and d was
    // gone before it could be paid for, so 6 remain.
    EXPECT_EQ(Match().PlayerEnergy(), 6);
}

TEST_F(PlayerHand, ADraggedCardFindsItsPlaceInAHandThatChanged) {
    SitDown(Lettered(3));
    Carry("b", kNowhere);
    // While b is held, the hand loses a card before it and gains one at the end. Its place must
    // come from the current hand, not from the index it was picked up at.
    Cards().RemoveCardFromPlayerHand(InHand("a"));
    Cards().AddCardToPlayerHand(Card("new", 1, 1), true, true, true);
    Drop();
    EXPECT_EQ(Shown(), "b c new | ");
}

TEST_F(PlayerHand, FollowsEffectsThatRunInTheMiddleOfADrop) {
    // These effects run while the drop is still being handled: one adds a card to the hand, one
    // sends its own card back, and one raises the next card played.
    SitDown({Card("gift", 1, 1,
                  fmt::format(
                      R"(<onPlacement><GenerateCard target="Own_Hand" cardsToGenerate="{}"/></onPlacement>)",
                      Write(R"(<CardScriptable cardName="made" _baseID="00000000-0000-0000-0000-000000000001"/>)"))),
             Card("yoyo", 1, 1, R"(<onPlacement><ReturnCard returnCondition="AlwaysReturn"/></onPlacement>)"),
             Card("boost", 1, 1, R"(<onPlacement><NextCardHypeSum sumAmount="3"/></onPlacement>)")});
    Play("gift");
    EXPECT_EQ(Shown(), "yoyo boost made | gift");
    // The card leaves the hand and returns within the same drop, which puts it behind "made" at
    // the end.
    Play("yoyo");
    EXPECT_EQ(Shown(), "boost made yoyo | gift");
    Play("boost");
    Play("made");
    // The sum set by "boost" lands on "made", the card played after it, and its view must show the
    // 3.
    EXPECT_EQ(ViewOf("made").Owner().Find("Face/Hype/Value")->Require<engine::Label>().Text(), "3");
}

TEST_F(PlayerHand, ShowsACardThatWasSelectedWithoutADrag) {
    SitDown(Lettered(3));
    Play("a");
    // Places the card without any touch, so the view has to follow the event and not the end of a
    // drag.
    GameEvents::SelectCard.Raise(InHand("c"), PlayerType::Player);
    EXPECT_EQ(Shown(), "b | a c");
}

TEST_F(PlayerHand, TheDetailFollowsTapsOnTheHandAndBlocksDrags) {
    SitDown(Lettered(3));
    Play("c");
    Tap(At("a"));
    Wait(0.4f);
    EXPECT_EQ(DetailShown(), "a");

    // With the detail open, the same movement plays nothing. It just switches the detail to the
    // pressed card.
    Play("b");
    EXPECT_EQ(DetailShown(), "b");
    EXPECT_EQ(Shown(), "a b | c");

    // This card lies hidden behind the popup.
    Tap(At("c"));
    EXPECT_FALSE(IsOn("MatchCardDetail"));
}

TEST_F(PlayerHand, DraggingWorksAgainHoweverTheDetailCloses) {
    // Each way closes the detail by a different route, and all of them must lift the block on
    // dragging.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"its button", [] { Tap(Find("CloseCardDetail")); }},
        {"its state", [] { SetState("MatchCardDetail", false); }},
        {"the round's end",
         [] {
             // The detail must already be gone when the resolution ends, not just when the next
             // play moment opens.
             FinishResolution();
             EXPECT_FALSE(IsOn("MatchCardDetail"));
             Match().EndTurn();
             OpenPlayMoment();
         }},
        {"the next match", [this] { SitDown(Lettered(2)); }},
    };
    for (const auto& [way, close] : ways) {
        SitDown(Lettered(2));
        Tap(At("a"));
        Wait(0.4f);
        ASSERT_TRUE(IsOn("MatchCardDetail"));
        close();
        Wait(0.4f);
        EXPECT_FALSE(IsOn("MatchCardDetail")) << way;
        // A full drag is the proof: a block left behind would keep the card in the hand.
        Play("a");
        EXPECT_EQ(Shown(), "b | a") << way;
    }
}

TEST_F(PlayerHand, AnInterruptedDragPlaysNothing) {
    SitDown(Lettered(2));
    Carry("a", OnBoard());
    // With the settings open, the release raises no end and the tap on b is ignored. The flag is
    // static, so it is reset below before the next gesture.
    SettingsController::IsOpen = true;
    Drop();
    Tap(At("b"));
    EXPECT_THAT(TakeEvents(), ElementsAre("start a Hand"));
    SettingsController::IsOpen = false;
    Wait(0.4f);
    EXPECT_EQ(Shown(), "a b | ");

    // Raw touches are sent here because this gesture is to be cancelled rather than released.
    Input::SendTouch({.finger = 1, .position = At("a")});
    Input::SendTouch({.finger = 1, .position = OnBoard(), .phase = engine::TouchPhase::Moved});
    Step(4);
    EXPECT_TRUE(IsSlotLit());
    Input::CancelTouches();
    Wait(0.4f);
    EXPECT_EQ(Shown(), "a b | ");

    Carry("a", OnBoard());
    // Blocking drags in the middle of one sends the card back, even though it is over the board.
    Table().setCardDragBlocked(true);
    Drop();
    EXPECT_EQ(Shown(), "a b | ");
}

TEST_F(PlayerHand, TakesNoPressWhileTheMatchIsPaused) {
    SitDown(Lettered(1));
    Match().SetTimeScale(0);
    Tap(At("a"));
    Play("a");
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(PlayerHand, FansASmallHandByItsSpacingAndALargeOneEvenly) {
    // Up to six cards keep their spacing around the centre: two at 0.05 stand at 0.475 and 0.525.
    // Seven cards, or six at 0.2 whose width of 1.0 would not fit, spread from 0.125 to 0.875.
    const std::tuple<int, float, float, float> cases[] = {{1, 0.05f, 0.5f, 0.5f},     {2, 0.05f, 0.475f, 0.525f},
                                                          {6, 0.05f, 0.375f, 0.625f}, {7, 0.05f, 0.125f, 0.875f},
                                                          {4, 0.2f, 0.2f, 0.8f},      {6, 0.2f, 0.125f, 0.875f}};
    for (const auto& [count, distance, first, last] : cases) {
        SitDown(Lettered(count));
        Table().interCardPercentDistance = distance;
        // Replaces both curves so that the expected height and angle do not depend on the table's
        // own setup.
        Table().handShape = Table().handRotation = engine::Curve();
        // Passing true places the cards at once, which is why their anchors can be read without a
        // wait.
        Table().RepositionCards(true);

        const engine::Object& left = Table().GetHandCards().front()->Owner();
        EXPECT_NEAR(left.anchorMin.x, first, 1e-5f);
        EXPECT_NEAR(left.anchorMax.y, first - 0.5f, 1e-5f);
        EXPECT_NEAR(left.EulerAngles().z, 45, 0.1f);
        EXPECT_NEAR(Table().GetHandCards().back()->Owner().anchorMin.x, last, 1e-5f);
    }
}

TEST_F(PlayerHand, ANewLayoutGoesOnFromWhereTheCardsAreAndIgnoresPressesMeanwhile) {
    SitDown(Lettered(2));
    Cards().AddCardToPlayerHand(Card("new", 1, 1), true, true, true);
    // Three frames leave the new card between its start and its place.
    Step(3);
    const Vec2 underWay = At("new");
    // Restarting the layout must not make the card jump, so its position is compared before
    // another frame runs.
    Table().RepositionCards(false);
    EXPECT_NEAR(glm::distance(At("new"), underWay), 0, 0.01f);

    Tap(At("a"));
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Wait(0.4f);
    // Shows that the card really was under way earlier. Otherwise the check for a jump would prove
    // nothing.
    EXPECT_GT(glm::distance(At("new"), underWay), 20);
}

TEST_F(PlayerHand, ACardThatFollowsTheEnergyShowsWhatItIsWorthNow) {
    SitDown({Card("a", 1, 0), Card("X", 1, 5, "<onMatchStart><DynamicCardAttributes/></onMatchStart>")}, 4);
    const auto numbers = [] {
        const auto text = [](const char* path) {
            return ViewOf("X").Owner().Find(path)->Require<engine::Label>().Text();
        };
        return text("Face/Energy/Value") + "/" + text("Face/Hype/Value");
    };
    // The cost equals the energy left and the hype is 5 for each point of it: 4 gives 20, and 3
    // after playing a gives 15.
    EXPECT_EQ(numbers(), "4/20");
    Play("a");
    EXPECT_EQ(numbers(), "3/15");
    Carry("a", kNowhere);
    Drop();
    EXPECT_EQ(numbers(), "4/20");
}

TEST_F(PlayerHand, NoNumberOfNineCardsIsCoveredOnTheNarrowestScreen) {
    engine::Screen::SetPixelSize(1024, 768);
    SitDown(Lettered(9));
    for (const auto& view : Table().GetHandCards()) {
        for (const char* number : {"Face/Energy/Value", "Face/Hype/Value"}) {
            const engine::Object& label = *view->Owner().Find(number);
            // Tests a point on either side of the number, since a neighbour in the fan may cover
            // just one edge.
            for (const float x : {-25.0f, 25.0f}) {
                const Vec2 point = label.ToWorld({x, 0, 0});
                // The collider hit there must belong to the card itself, so the number can be both
                // read and grabbed.
                EXPECT_EQ(engine::BoxCollider2D::PointCast(point), &view->BoxCollider()) << view->Owner().Name();
            }
        }
    }
}

/// Whole matches with the game's own cards, and a finger that goes everywhere.
class RandomGestures : public PlayerHand {
public:
    void PlayMatch() {
        const CardList& all = engine::Assets::Load<DeckScriptable>("decks/all-cards")->cards;
        CardList deck(24);
        for (CardPtr& card : deck) card = PickAtRandom(all);
        Start(deck, deck, R"(maxRounds="3" initialCardDraw="5" cardsPerRound="2" startingEnergy="6" timerSeconds="6")");
        ShowTable();

        // Stops at the first failure, so that later rounds do not bury it under errors that follow
        // from it.
        while (Match().MatchInProgress() && !HasFailure()) {
            OpenPlayMoment();
            match->PlayLikeRival(PlayerType::Rival);
            while (Match().IsPlayMoment()) Gesture();
            test::HeadlessMatch::Resolve();
            // Called for its checks alone; the text is not needed.
            Shown();
            Match().EndTurn();
        }
    }

private:
    // Relies on an upper bound that is left out, as does the index drawn in Gesture(): Range(0, 3)
    // gives 0, 1 or 2.
    static bool OneIn(int chances) { return Random::Range(0, chances) == 0; }

    static Vec2 AnyPoint() { return {Random::Range(0, 1920), Random::Range(0, 1080)}; }

    void Gesture() {
        const auto views = OneIn(3) ? Table().GetBoardCards() : Table().GetHandCards();
        // An empty zone still gets a press, at a random point.
        Press(views.empty() ? AnyPoint() : At(*views[Random::Range(0, static_cast<int>(views.size()))]));
        // Effects strike both between press and move and between move and release, the two moments
        // when a gesture holds on to a card.
        Interfere();
        if (!OneIn(8)) MoveTo(OneIn(2) ? OnBoard() : AnyPoint(), Random::Range(1, 20));
        Interfere();
        Release();
        Step(Random::Range(1, 25));
        Shown();
        // Half the time an opened detail stays, so some later gestures meet it.
        if (OneIn(2)) SetState("MatchCardDetail", false);
    }

    /// What an effect might do at any moment.
    static void Interfere() {
        if (OneIn(12)) Cards().RemoveCardFromPlayerHand(PickAtRandom(Cards().PlayerHand()));
        if (OneIn(12)) Cards().DrawCardsFromDeck(1, PlayerType::Player, false);
        if (OneIn(20)) Cards().ReturnCardFromPlayerResolution(PickAtRandom(Cards().PlayerTurnResolution()));
    }
};

TEST_F(RandomGestures, KeepTheViewsInStepWithTheZones) {
    for (int seed = 1; seed <= 25 && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Every random choice follows from the seed, so the number in the trace is enough to
        // replay a failure.
        Random::Seed(seed);
        PlayMatch();
    }
    // An empty ending matches any event, so count("start", "") counts the drags from both zones.
    const auto count = [this](const char* start, const char* end) {
        return std::count_if(events.begin(), events.end(), [&](const std::string& event) {
            return event.starts_with(start) && event.ends_with(end);
        });
    };
    EXPECT_EQ(count("start", ""), count("end", ""));
    // Guards the test itself: without enough drags that begin on the board, equal counts would say
    // little about taking cards back.
    EXPECT_GT(count("start", "Board"), 10) << "too few take-backs were tried";
}

}  // namespace
