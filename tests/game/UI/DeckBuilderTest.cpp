/*
 * Plays the deck builder: cards move between the deck and the collection by a long press or
 * through the card's details, tabs switch between deck slots, and edits are stored when a slot is
 * left. The tests compare three views of a deck: the list on the screen, the stored slot, and the
 * deck handed over for play. These may differ while a slot is being edited and must agree once it
 * is left. Decks are checked again after new runs, after kills at each frame and with input that
 * arrives while the screen is still loading.
 */
#include "core/Localize/TextLocalization.h"
#include "engine/data/Assets.h"
#include "engine/graphics/RenderStats.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Settings.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "match/Cards/CardScriptable.h"
#include "match/UI/Cards/CardDisplay.h"
#include "tests/game/UI/DeckScreensTest.h"
#include "tests/playtest/driver/Sight.h"

namespace {

using namespace engine;
using namespace testing;
using playtest::Sight;

// Just past the time a press needs to count as a hold: 1.15 seconds still opens the card, as the
// table of presses below shows.
constexpr float kHold = 1.3f;

class DeckBuilder : public test::DeckScreensTest {
protected:
    void Open() {
        StartMenu();
        Go("CollectionButton");
    }
    // The cards are unlocked before the screen opens, so that the collection is built with all of
    // them.
    void OpenWithEveryCard() {
        StartMenu();
        UnlockEveryCard();
        Go("CollectionButton");
    }
    /// Whether the card is in the deck list after a press of that length, which travels that far sideways at once.
    bool IsInDeckAfterPress(const std::string& card, float seconds, float travel) {
        // The card must be in sight, or there is no point to aim at and value() throws.
        const Vec2 start = Sight::Aim(card).value();
        Input::MoveMouse(start);
        Input::PressMouse();
        // The travel is made at once and the time is spent at the far point, so distance and
        // duration can be varied separately.
        Input::MoveMouse(start + Vec2(travel, 0));
        game->Wait(seconds);
        Input::ReleaseMouse();
        game->Wait(0.4f);
        return std::ranges::count(InList("DeckList"), card) > 0;
    }
    // Cards of equal cost may stand in either order.
    static bool IsInOrderOfCost(const Names& cards) {
        return std::ranges::is_sorted(cards, {}, [](const std::string& name) {
            return Assets::Load<CardScriptable>("cards/" + name)->energyCost();
        });
    }
};

TEST_F(DeckBuilder, ShowsEachCardOnceByCostWithoutTheOtherCharactersCards) {
    Store("LastDeckIndex", "1");
    OpenWithEveryCard();
    EXPECT_FALSE(Settings::HasKey("LastDeckIndex"));
    EXPECT_EQ(TextOf("DeckName"), "Deck 1");
    EXPECT_EQ(TextOf("DeckCounter/Label"), "12/12");

    const Names deck = InList("DeckList");
    const Names collection = InList("CollectionList");
    EXPECT_THAT(deck, UnorderedElementsAreArray(InSlot("comet", 0)));
    EXPECT_THAT(HandedOver(), UnorderedElementsAreArray(deck));
    EXPECT_EQ(deck.front(), "comet-tail");
    // The character's own card comes first whatever it costs, so the order by cost starts at the
    // second card.
    EXPECT_TRUE(IsInOrderOfCost({deck.begin() + 1, deck.end()}));
    EXPECT_TRUE(IsInOrderOfCost(collection));
    EXPECT_THAT(collection, Not(Contains(Character("flint")->actorCard->Name())));
    // The 5 are the own cards of the other characters, which are unlocked but appear in neither
    // list.
    EXPECT_EQ(deck.size() + collection.size() + 5, Record<UserDeckBuildData>().unlockedCards.size());

    EXPECT_TRUE(Shows("DeckTab1/Marks/Complete"));
    EXPECT_TRUE(Shows("DeckTab2/Marks/Incomplete"));
    EXPECT_TRUE(Shows("DeckTab3/Lock"));
    // The third slot is locked, so the tap must leave the first tab on.
    Go("DeckTab3");
    EXPECT_TRUE(IsOn("DeckTab1"));

    // A second visit has to show the same list, neither doubled nor in another order.
    Go("BackButton");
    Go("CollectionButton");
    EXPECT_EQ(InList("CollectionList"), collection);
}

TEST_F(DeckBuilder, ATapOpensACardAHoldMovesItAndADragDoesNeither) {
    // The values sit on both sides of the two limits: 45 and 55 units for a drag, 1.15 and 1.3
    // seconds for a hold. The last press of 3 seconds shows that a long hold moves the card once
    // and not back again.
    const struct {
        float seconds, travel;
        bool moves, opens;
    } presses[] = {
        {0.1f, 0, false, true},    {1.15f, 0, false, true}, {0.1f, 45, false, true},  {0.1f, 55, false, false},
        {kHold, 55, false, false}, {kHold, 0, true, false}, {kHold, 45, true, false}, {3, 0, true, false},
    };
    Open();
    bool isInDeck = true;
    for (const auto& press : presses) {
        SCOPED_TRACE(Message() << press.seconds << " s, " << press.travel << " units");
        // Flips only when the press moves the card. The three holds that do so take it out, back
        // in and out again.
        isInDeck = isInDeck != press.moves;
        EXPECT_EQ(IsInDeckAfterPress("toe-taps", press.seconds, press.travel), isInDeck);
        EXPECT_EQ(Shows("BuilderCardDetail"), press.opens);
        if (Shows("BuilderCardDetail")) Go("CloseCardDetails");
        EXPECT_FALSE(Shows("toe-taps/Face/Selection"));
        // A card that comes back goes to the end of the deck, out of sight.
        if (isInDeck && press.moves) {
            Go("BackButton");
            Go("CollectionButton");
        }
    }
}

TEST_F(DeckBuilder, TheBorderGrowsUnderAStillFingerAndALostTouchOpensNothing) {
    Open();
    Input::SendTouch({.position = Sight::Aim("toe-taps").value()});
    // The border is still hidden after 0.15 seconds and must be there after 0.45, well before the
    // hold is complete.
    game->Wait(0.15f);
    EXPECT_FALSE(Shows("toe-taps/Face/Selection"));
    game->Wait(0.3f);
    EXPECT_TRUE(Shows("toe-taps/Face/Selection"));
    // The touch is lost, not released. Waiting a whole hold afterwards shows that its timer has
    // stopped too: no card moves and no details open.
    Input::CancelTouches();
    game->Wait(kHold);
    EXPECT_FALSE(Shows("toe-taps/Face/Selection"));
    EXPECT_FALSE(Shows("BuilderCardDetail"));
    EXPECT_THAT(InList("DeckList"), SizeIs(12));
}

TEST_F(DeckBuilder, ADragScrollsTheListThatTheCardIsInNow) {
    OpenWithEveryCard();
    const Object& deck = Showing("DeckList/Viewport/Content");
    const Object& collection = Showing("CollectionList/Viewport/Content");
    const auto dragUp = [&](const std::string& card) {
        const Vec2 start = Sight::Aim(card).value();
        game->DragAt(start, start + Vec2(0, 120));
    };
    // Moves toe-taps into the collection, so the next drag on it must scroll the collection and
    // leave the deck at 0.
    game->Hold("toe-taps", kHold);
    dragUp("toe-taps");
    EXPECT_GT(collection.position.y, 50);
    EXPECT_EQ(deck.position.y, 0);
    dragUp("comet-tail");
    EXPECT_GT(deck.position.y, 50);

    // Scrolls far from the top before leaving, so that the position near 0 on the next visit means
    // something.
    for (int drag = 0; drag < 5; ++drag) game->DragAt({400, 200}, {400, 850});
    Go("BackButton");
    game->Tap("CollectionButton");
    game->Wait(0.3f);
    EXPECT_NEAR(collection.position.y, 0, 1) << "each visit starts at the top";
}

TEST_F(DeckBuilder, AFullDeckTakesNoCardAndTheOwnCardNeverLeaves) {
    OpenWithEveryCard();
    const std::string spare = InList("CollectionList").front();
    const Names full = InList("DeckList");
    // The deck already has 12 of 12 cards, so the hold on the spare card has no effect; the hold
    // on comet-tail has none because the own card is fixed.
    game->Hold(spare, kHold);
    game->Hold("comet-tail", kHold);
    EXPECT_EQ(InList("DeckList"), full);

    Go("toe-taps");
    EXPECT_FALSE(Shows("SendToDeckButton"));
    Go("CloseCardDetails");
    // The details work as a second way to move a card, and here they bring the deck down to 11.
    Go("keep-ups");
    Go("SendToCollectionButton");
    EXPECT_THAT(InList("DeckList"), AllOf(Contains("toe-taps"), Not(Contains("keep-ups"))));
    EXPECT_TRUE(IsInOrderOfCost(InList("CollectionList")));
    EXPECT_EQ(TextOf("DeckCounter/Label"), "11/12");
    EXPECT_TRUE(Shows("DeckTab1/Marks/Incomplete"));

    Go(spare);
    EXPECT_FALSE(Shows("SendToCollectionButton"));
    Go("SendToDeckButton");
    // An added card goes to the end of the deck list instead of its place by cost.
    EXPECT_EQ(InList("DeckList").back(), spare);
    EXPECT_TRUE(Shows("DeckTab1/Marks/Complete"));

    // Clearing spares the own card, which cannot leave the deck.
    Go("ClearDeckButton");
    EXPECT_THAT(InList("DeckList"), ElementsAre("comet-tail"));
    EXPECT_THAT(InSlot("comet", 0), UnorderedElementsAreArray(full)) << "nothing is stored until the slot is left";
}

TEST_F(DeckBuilder, LoadsWhatItCanOfAnOddSlot) {
    StartMenu();
    const auto card = [](const std::string& name) { return Assets::Load<CardScriptable>("cards/" + name); };
    auto& slots = Record<UserDeckBuildData>().customCharacterDecks[Character("comet")->ID()];
    // The slot lacks the own card, names nutmeg twice and includes heckle, which the player has
    // not unlocked.
    slots[0]->cards = {card("nutmeg"), card("heckle"), card("nutmeg")};
    slots.erase(1);
    // An index outside the slots falls back to the first one with a warning.
    GlobalSelection::PlayerDeckIndex = -1;

    Go("CollectionButton");
    EXPECT_THAT(TakeWarnings(), SizeIs(1));
    EXPECT_THAT(InList("DeckList"), ElementsAre("comet-tail", "nutmeg"));
    // The screen shows a repaired deck, with comet-tail added and nutmeg once, while the deck
    // handed over still follows the stored slot without the locked heckle.
    EXPECT_THAT(HandedOver(), ElementsAre("nutmeg", "nutmeg"));
    Go("DeckTab2");
    EXPECT_THAT(InList("DeckList"), ElementsAre("comet-tail"));
    Go("BackButton");
    // Slot 1 was erased above. Opening its tab and leaving is enough to create it again with the
    // own card.
    EXPECT_THAT(InSlot("comet", 1), ElementsAre("comet-tail"));
}

TEST_F(DeckBuilder, EveryWayOutKeepsBothEditsAndTheChosenSlot) {
    // In the quit case the game object is gone when the check after it runs, so the deck must have
    // been handed over during shutdown.
    const std::pair<const char*, std::function<void()>> waysOut[] = {
        {"back", [&] { Go("BackButton"); }},
        {"characters", [&] { Go("DeckCharactersButton"); }},
        {"background", [&] { game->Focus(false), game->Step(3); }},
        {"quit", [&] { game.reset(); }},
    };
    for (const auto& way : waysOut) {
        SCOPED_TRACE(way.first);
        // Each way out starts from a fresh player, so the edits of the round before cannot help it
        // pass.
        data.emplace();
        SetUpReturningPlayer();
        InEarlierRun([&] {
            Open();
            game->Hold("keep-ups", kHold);
            // Switching tabs is what stores the first edit; the second one, in slot 1, depends on
            // the way out.
            Go("DeckTab2");
            EXPECT_THAT(HandedOver(), ElementsAre("comet-tail"));
            game->Hold("toe-taps", kHold);
            way.second();
            EXPECT_THAT(HandedOver(), ElementsAre("comet-tail", "toe-taps"));
        });
        InEarlierRun([&] {
            StartMenu();
            EXPECT_THAT(InSlot("comet", 0), AllOf(SizeIs(11), Not(Contains("keep-ups"))));
            EXPECT_EQ(GlobalSelection::PlayerDeckIndex, 1);
            EXPECT_THAT(HandedOver(), ElementsAre("comet-tail", "toe-taps"));
        });
    }
}

TEST_F(DeckBuilder, ASaveKilledAtAnyFrameLeavesTheOldDeckOrTheNew) {
    const auto edit = [&] {
        Open();
        Go("DeckTab2");
        game->Hold("toe-taps", kHold);
    };
    KillAtEveryFrame(
        edit, [&] { Go("BackButton"); },
        [&] {
            StartMenu();
            // The selected index tells which state was kept, and the cards must agree with it: 2
            // in slot 1 after the save, comet-tail alone before it. Slot 0 is untouched either
            // way.
            const bool isSaved = GlobalSelection::PlayerDeckIndex == 1;
            EXPECT_THAT(InSlot("comet", 0), SizeIs(12));
            EXPECT_THAT(InSlot("comet", 1), SizeIs(isSaved ? 2 : 1));
            return isSaved;
        });
}

TEST_F(DeckBuilder, NeverStoresASlotThatItHasNotFinishedLoading) {
    OpenWithEveryCard();
    Object& back = Showing("BackButton");
    // Leaves the builder on its second tab, then picks the first slot in the popup, so the tab and
    // the selected index disagree at the next visit.
    Go("DeckTab2");
    Go("BackButton");
    Go("DeckButton");
    Go("DeckSlot1");
    const Names first = InSlot("comet", 0);
    // Both slots now hold the same full deck, so a half-loaded list stored in either one shows up
    // as a difference from first.
    Record<UserDeckBuildData>().DeckAt(Character("comet")->ID(), 1)->cards = GlobalSelection::PlayerDeck->cards;

    // The second tab is still on from the visit before.
    Go("EditDeckButton");
    EXPECT_TRUE(IsOn("DeckTab1"));
    Go("BackButton");

    // Raised directly, since the screen takes no touches while it slides in, however long the building lasts.
    for (int frames = 0; frames < 20; ++frames) {
        SCOPED_TRACE(frames);
        game->Tap("CollectionButton");
        game->Step(frames);
        back.Require<Button>().onClick.Raise();
        game->Wait(0.6f);
        ASSERT_EQ(InSlot("comet", 0), first);
        ASSERT_EQ(InSlot("comet", 1), first);
        // The order is left open here, since the builder sorts its cards by cost.
        ASSERT_THAT(HandedOver(), UnorderedElementsAreArray(first));
        ASSERT_EQ(GlobalSelection::PlayerDeckIndex, 0);
    }
}

TEST_F(DeckBuilder, ACardsDetailsDoNotOutliveTheScreen) {
    Open();
    BeginTap("toe-taps");
    // Both taps are under way together, and either may win. What must not happen is that the
    // details stay after the list has gone, or the list shows without them.
    BeginTap("BackButton");
    game->Wait(1);
    EXPECT_EQ(Shows("BuilderCardDetail"), Shows("DeckList"));
}

TEST_F(DeckBuilder, KeepsToTheDrawingBudgetWithEveryCard) {
    OpenWithEveryCard();
    Go("toe-taps");
    // Drawing is switched on for the one measured frame, with both lists and a card's details on
    // the screen.
    game->SetDrawing(true);
    game->Step();
    EXPECT_LE(RenderStats::Frame().drawCalls, 100);
}

TEST_F(DeckBuilder, EveryTextFitsTheNarrowestScreenInEveryLanguage) {
    const auto expectFit = [&](const std::string& screen) {
        for (const std::string& language : Localize::TextLocalization::AvailableLanguages) {
            Localize::TextLocalization::SelectLanguage(language);
            // The labels need a frame to take in the new language before they are measured.
            game->Step();
            for (const auto& label : Showing(screen).GetAllInChildren<Label>()) {
                EXPECT_FALSE(label->Overflows()) << language << " " << label->Owner().Path() << ": " << label->Text();
            }
        }
    };
    StartMenu();
    // A 4:3 screen leaves the least width for the texts.
    Screen::SetPixelSize(1024, 768);
    UnlockEveryCard();

    Go("CharactersButton");
    for (const Object* button : Showing("CharacterList").Children()) {
        Go(button->Name());
        expectFit("CharactersScreen");
    }
    Go("CharacterCollectionButton");
    expectFit("DeckBuilderScreen");
    Go("toe-taps");
    expectFit("CardDetails");
    // The details offer another button for a card in the collection than for one in the deck, so
    // toe-taps is opened from both sides. This also leaves the deck one card short.
    Go("SendToCollectionButton");
    Go("toe-taps");
    for (const CardPtr& card : Record<UserDeckBuildData>().unlockedCards) {
        // Puts each card into the open details directly, which also reaches cards that the current
        // lists do not show.
        Showing("BuilderCardDetail/Card").Require<CardDisplay>().DisplayCard(card);
        expectFit("CardDetails");
    }
    Go("CloseCardDetails");
    Go("BackButton");
    Go("DeckButton");
    expectFit("DeckChoicePopup");
    Go("CloseButton");
    // The deck lacks toe-taps since the step above, so playing brings up the error popup in place
    // of a match.
    Go("PlayButton");
    expectFit("DeckErrorPopup");
}

}  // namespace
