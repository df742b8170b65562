/*
 * Plays the older collection screen through holds, drags and taps, then compares its labels, its
 * cells and the stored decks with what is expected. The helpers find a cell by the card it shows,
 * so a test names cards and not positions. Unlocks and stored decks live in the UserDeckBuildData
 * record and are set before the screen that reads them is opened. Moves between the owned list and
 * the deck list show in the counter, while the record tells whether a deck was really kept.
 */
#include "game/_OLD_Scripts/Collection/PlayerCollection.h"

#include "engine/ui/controls/ScrollRect.h"
#include "game/SaveData/UserDeckBuildData.h"
#include "match/UI/Cards/CardDisplay.h"
#include "tests/game/_OLD_Scripts/OlderScreensTest.h"

namespace {

using Cell = PlayerCollection::CollectionMenuCard;
using testing::ElementsAre;

class PlayerCollectionTest : public test::OlderScreensTest {
protected:
    static UserDeckBuildData& Decks() { return Record<UserDeckBuildData>(); }
    static CardList CardsOf(const std::string& deck) { return engine::Assets::Load<DeckScriptable>(deck)->cards; }
    // Fills slot 0 of the given character, replacing a deck already there. The name "Kept" lets a
    // test tell this deck from one the screen has named itself.
    static void StoreDeck(const std::string& key, CardList cards) {
        const auto deck = Decks().customCharacterDecks[key][0] = std::make_shared<DeckScriptable>();
        deck->deckName = "Kept";
        deck->cards = std::move(cards);
    }

    static std::vector<engine::Ref<Cell>> CellsOf(const std::string& list) {
        return Showing(list).GetAllInChildren<Cell>();
    }
    // Compares by baseID and skips cells without a card. With duplicates the first cell in the
    // list's order wins, and a missing card fails the test, so a lookup is also a check that the
    // card is listed.
    static Cell& CellOf(const std::string& list, const std::string& card) {
        for (const auto& cell : CellsOf(list)) {
            if (cell->card && cell->card->baseID() == Card(card)->baseID()) return *cell;
        }
        throw playtest::Failure(card + " is not in " + list);
    }
    // Half a second counts as a hold, whereas the 0.1 s used below does not. The wait afterwards
    // gives the screen time to react before the caller looks up cells or reads the counter.
    void Hold(const std::string& list, const std::string& card, float seconds = 0.5f) {
        game->HoldAt(CellOf(list, card).Owner().WorldPosition(), seconds);
        game->Wait(0.3f);
    }
    static std::string Counter() { return TextOf("DeckCount/Label"); }
};

TEST_F(PlayerCollectionTest, OnlyAHoldMovesACardAndTheCharactersOwnStays) {
    Open("OlderCollection");
    EXPECT_EQ(TextOf("DeckName"), "Nia Comet - Deck 1");
    EXPECT_EQ(Counter(), "1/12");

    // Three gestures that must leave the count at 1: a press that is too short, a hold on the
    // character's own card, and a drag that starts on a card.
    Hold("OwnedList", "toe-taps", 0.1f);
    Hold("DeckList", "comet-tail");
    const engine::Vec2 start = CellOf("OwnedList", "toe-taps").Owner().WorldPosition();
    game->DragAt(start, start + engine::Vec2(400, 0));
    game->Wait(1);
    EXPECT_EQ(Counter(), "1/12");

    // The second hold on toe-taps adds nothing, so the count goes from 1 to 4 and not to 5.
    for (const char* card : {"keep-ups", "toe-taps", "link-up", "toe-taps"}) Hold("OwnedList", card);
    EXPECT_EQ(Counter(), "4/12");
    Hold("DeckList", "keep-ups");
    EXPECT_TRUE(CellOf("OwnedList", "keep-ups").canClick);

    std::vector<std::string> shown;
    for (const auto& cell : CellsOf("DeckList")) {
        EXPECT_EQ(cell->placeholder->IsActive(), !cell->card);
        EXPECT_EQ(cell->cardDisplay->Owner().IsActive(), !!cell->card);
        shown.push_back(cell->card ? cell->cardDisplay->CurrentCard()->CardName() : "");
    }
    // Keeps the three cards and the first empty place. Link-Up comes before Toe Taps although it
    // was added later, so the deck list does not follow the order of adding.
    shown.resize(4);
    EXPECT_THAT(shown, ElementsAre("Link-Up", "Toe Taps", "Comet Tail", ""));
    // With 3 of 12 cards the deck is incomplete, and nothing may be stored for the character.
    EXPECT_FALSE(Decks().customCharacterDecks.contains("comet"));
}

TEST_F(PlayerCollectionTest, AFullDeckIsSavedBesideTheDeckBuildersWhichStayPlayable) {
    // Holds both the pointer and a copy of the cards, so the checks at the end notice a replaced
    // deck as well as an edited one.
    const auto builders = GlobalSelection::PlayerDeck;
    const CardList buildersCards = builders->cards;
    StoreDeck("comet", CardsOf("decks/starter"));
    Open("OlderCollection");
    EXPECT_EQ(Counter(), "12/12") << "the character's card is the twelfth";

    // Taking one card out leaves 11 of 12, and the stored deck must stay as it was. Once the card
    // is back, slot 0 holds 12 cards under the screen's own deck name.
    Hold("DeckList", "toe-taps");
    EXPECT_EQ(Decks().DeckAt("comet", 0)->deckName, "Kept");
    Hold("OwnedList", "toe-taps");
    game->Tap("Slot3");
    EXPECT_EQ(Counter(), "1/12");
    game->Tap("Slot1");
    EXPECT_EQ(TextOf("DeckName"), "Nia Comet - Deck 1");
    EXPECT_EQ(Decks().DeckAt("comet", 0)->cards.size(), 12);

    Open("Menu");
    EXPECT_EQ(GlobalSelection::PlayerDeck, builders);
    EXPECT_EQ(builders->cards, buildersCards);
    // Ends the game first, so that the text read next is what was persisted and not the live
    // record.
    game.reset();
    EXPECT_THAT(Stored("UserDeckBuildData"), testing::HasSubstr(R"("comet":{"0":{"deckName":"Nia Comet - Deck 1")"));
}

TEST_F(PlayerCollectionTest, ExactlyTheVisibleRowsShowHoweverFastItScrolls) {
    Decks().unlockedCards = CardsOf("decks/all-cards");
    Decks().unlockedCards.resize(41);
    Open("OlderCollection");

    auto& list = Showing("OwnedList").Require<engine::ScrollRect>();
    // Mixes jumps from end to end, such as 1 to 0, with small moves, such as 0.9 to 0.85, so rows
    // are both replaced outright and partly kept.
    for (const float position : {1.0f, 0.0f, 0.07f, 0.9f, 0.85f, 0.4f, 1.0f}) {
        list.SetVerticalNormalizedPosition(position);
        game->Step(2);
        for (const auto& cell : CellsOf("OwnedList")) {
            // Any overlap with the viewport counts as in view, so a row cut by its edge must still
            // show its cards.
            const bool isInView = !cell->Owner().WorldRect().Intersection(list.Viewport().WorldRect()).IsEmpty();
            EXPECT_EQ(cell->cardDisplay->Owner().IsActive(), isInView)
                << "cell " << cell->Owner().SiblingIndex() << " at " << position;
        }
    }
}

TEST_F(PlayerCollectionTest, AHoldOnTheClippedPartOfACellMovesNothingAndSpoilsNoOther) {
    Open("OlderCollection");
    const engine::Rect viewport = Showing("OwnedList/Viewport").WorldRect();
    // Takes the column from the last cell and the height from the viewport's lower edge. A hold 20
    // units outside the edge must do nothing, and must not keep the next one, 5 units inside, from
    // adding its card.
    game->HoldAt({CellsOf("OwnedList").back()->Owner().WorldPosition().x, viewport.min.y - 20}, 0.5f);
    EXPECT_EQ(Counter(), "1/12");

    game->HoldAt({CellsOf("OwnedList").back()->Owner().WorldPosition().x, viewport.min.y + 5}, 0.5f);
    EXPECT_EQ(Counter(), "2/12");
}

TEST_F(PlayerCollectionTest, NewCardsAreMarkedOnceAndNoCardsAreSaidSo) {
    Decks().newUnlocks = {Card("keep-ups")->baseID()};
    Open("OlderCollection");
    EXPECT_TRUE(CellOf("OwnedList", "keep-ups").highlight->IsActive());
    EXPECT_FALSE(CellOf("OwnedList", "toe-taps").highlight->IsActive());
    // Opening the screen already empties the set, while the mark stays visible for this visit.
    EXPECT_TRUE(Decks().newUnlocks.empty());
    Hold("OwnedList", "keep-ups");
    EXPECT_FALSE(Shows("New_Highlight") || Shows("NoCards"));

    Decks().unlockedCards.clear();
    Open("OlderCollection");
    EXPECT_TRUE(Shows("NoCards"));
}

TEST_F(PlayerCollectionTest, ComingBackWithAnotherCharacterLoadsItsFirstSlot) {
    // The counter of 2 at the end is this one card plus the character's own.
    StoreDeck("flint", {Card("toe-taps")});
    Open("OlderCollection");
    // Leaves the first character on another slot, which must not carry over: the deck named "Kept"
    // lies in slot 0.
    game->Tap("Slot2");
    for (const char* button : {"BackButton", "NextPerformer", "UnlockButton", "CollectionButton"}) {
        game->Tap(button);
        game->Wait(1);
    }
    EXPECT_EQ(TextOf("DeckName"), "Kept");
    EXPECT_EQ(Counter(), "2/12");
    EXPECT_TRUE(CellOf("OwnedList", "comet-tail").canClick);
}

}  // namespace
