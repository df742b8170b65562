/*
 * Drives the deck choice popup and the incomplete-deck message by taps on the running menu, then
 * checks the labels, the loaded records and the global selection that the match reads. Slots on
 * the screen count from 1 and indices in the records from 0, so DeckSlot2 is index 1. The first
 * test spans two processes, which share nothing but the data folder.
 */
#include "core/Events/GameEvents.h"
#include "core/Localize/TextLocalization.h"
#include "engine/data/Assets.h"
#include "engine/store/Settings.h"
#include "engine/ui/controls/Toggle.h"
#include "match/Cards/DecksConfigScriptable.h"
#include "tests/game/UI/DeckScreensTest.h"

namespace {

using namespace engine;
using namespace testing;

using DeckPopups = test::DeckScreensTest;

TEST_F(DeckPopups, AnUnlockedSlotCanBeChosenAndIsKept) {
    InEarlierRun([&] {
        StartMenu();
        auto& slots = Record<UserDeckBuildData>().customCharacterDecks[Character("comet")->ID()];
        // Index 2 gets the same deck as index 0, so DeckSlot3 has to show its lock although its
        // deck is a complete one. Index 3 has no entry at all.
        slots[2] = slots[0];
        slots.erase(3);
        Go("DeckButton");
        EXPECT_TRUE(IsOn("DeckSlot1"));
        EXPECT_TRUE(Shows("DeckSlot1/Marks/Complete"));
        EXPECT_TRUE(Shows("DeckSlot2/Marks/Incomplete"));
        EXPECT_TRUE(Shows("DeckSlot3/Lock"));
        EXPECT_FALSE(IsPressable("DeckSlot3"));
        EXPECT_FALSE(IsPressable("DeckSlot4"));

        int changes = 0;
        GameEvents::ChangedDeck.Add(&listener, [&] { ++changes; });
        Go("CloseButton");
        Go("DeckButton");
        Go("DeckSlot1");
        EXPECT_EQ(changes, 0);
        Go("DeckSlot2");
        EXPECT_EQ(changes, 2) << "one for each toggle, and none for the earlier opening";
        EXPECT_EQ(TextOf("ChosenDeckName"), "Deck 2");
        EXPECT_EQ(TextOf("DeckButton/Slot/Number"), "2");
        EXPECT_THAT(HandedOver(), ElementsAre("comet-tail"));
    });
    StartMenu();
    // The earlier run was another process, so this index can only have come from the disk.
    EXPECT_EQ(GlobalSelection::PlayerDeckIndex, 1);

    Go("DeckButton");
    EXPECT_FALSE(IsOn("DeckSlot2")) << "it is incomplete";
    int noted = 0;
    // The setting is read inside the event, because its value counts at the moment the builder
    // opens.
    GameEvents::OpenDeckBuilder.Add(&listener, [&] { noted = Settings::GetInt("LastDeckIndex"); });
    Go("EditDeckButton");
    EXPECT_EQ(noted, -1);
    EXPECT_EQ(TextOf("DeckName"), "Deck 2");
    EXPECT_FALSE(Shows("DeckChoicePopup"));
}

TEST_F(DeckPopups, ASlotLeftInTheBuilderCanBeChosenAgain) {
    StartMenu();
    Go("DeckButton");
    Go("EditDeckButton");
    Go("DeckTab2");
    Go("BackButton");
    Go("DeckButton");
    EXPECT_FALSE(IsOn("DeckSlot1"));
    EXPECT_EQ(GlobalSelection::PlayerDeckIndex, 1);
    Go("DeckSlot1");
    EXPECT_EQ(GlobalSelection::PlayerDeckIndex, 0);
    EXPECT_THAT(HandedOver(), SizeIs(12));
}

TEST_F(DeckPopups, NoSlotAtAllIsNeverStored) {
    StartMenu();
    Go("DeckButton");
    auto& toggle = Showing("DeckSlot1").Require<Toggle>();
    // Outside a group a tap can switch the toggle off, which leaves no slot on. The assertion
    // below makes sure of that, as the index would stay 0 anyway if the tap had done nothing.
    toggle.SetGroup(nullptr);
    Go("DeckSlot1");
    ASSERT_FALSE(toggle.IsOn());
    EXPECT_EQ(Record<UserProfileData>().selectedDeckIndex, 0);
    EXPECT_EQ(GlobalSelection::PlayerDeckIndex, 0);
}

TEST_F(DeckPopups, TheIncompleteDeckMessageNamesTheLimitAndLeadsToTheBuilder) {
    StartMenu();
    Assets::Load<DecksConfigScriptable>("decks/config")->maxDeckCount = 15;
    // The limit was changed behind the game's back, so the event makes it judge the deck again: 12
    // cards were enough before and are not for 15.
    GameEvents::ChangedDeck.Raise();
    Go("PlayButton");
    EXPECT_THAT(TextOf("Content/Message"), HasSubstr("15 cards"));
    // The message is open during the switch, so its text has to be built again with the number
    // still in it.
    Localize::TextLocalization::SelectLanguage("de");
    EXPECT_THAT(TextOf("Content/Message"), HasSubstr("15 Karten"));
    Go("FinishDeckButton");
    EXPECT_EQ(TextOf("DeckCounter/Label"), "12/15");
    EXPECT_FALSE(Shows("DeckErrorPopup"));
}

}  // namespace
