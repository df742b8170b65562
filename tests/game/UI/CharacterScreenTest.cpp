/*
 * Plays the characters screen: looking at a locked character, buying it, and carrying the choice
 * over to the menu and the deck builder. Flint is the character for sale and comet the one the
 * player starts with. LookAtFlint sets the wallet to a whole number of prices and opens flint's
 * profile, and OwnsFlint checks that everything a purchase grants is there together or missing
 * together. Tests that must prove something was stored make the purchase in an earlier run and
 * look again after a new StartMenu.
 */
#include "core/Currency/Currency.h"
#include "core/Events/GameEvents.h"
#include "engine/data/Assets.h"
#include "engine/graphics/Sprite.h"
#include "engine/store/Settings.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/drawing/Image.h"
#include "match/Cards/CardScriptable.h"
#include "tests/game/UI/DeckScreensTest.h"

namespace {

using namespace engine;
using namespace testing;

class CharacterScreen : public test::DeckScreensTest {
protected:
    // Read from the character's asset on each call, so the tests hold for whatever price is set
    // there.
    static int Price() { return Character("flint")->characterPrice.price; }
    static std::string FlintsCard() { return Character("flint")->actorCard->Name(); }

    /// With that many times the price in the wallet.
    void LookAtFlint(int purses) {
        // The menu must be running before the coins can be read. Only the difference is given, so
        // the wallet ends at exactly purses times the price.
        StartMenu();
        Give(CurrencyType::SC, purses * Price() - Coins());
        Go("CharactersButton");
        Go("flint-button");
    }
    /// The character, its card and its five slots: all of them or none.
    static bool OwnsFlint() {
        // The number of copies is 0 or 1, and the unlocked cards must hold flint's card just as
        // often. A purchase granted twice fails here, as does one granted in part.
        const auto copies = std::ranges::count(Record<UserProfileData>().unlockedCharacters, Character("flint")->ID());
        EXPECT_LE(copies, 1);
        EXPECT_EQ(std::ranges::count(NamesOf(Record<UserDeckBuildData>().unlockedCards), FlintsCard()), copies);
        // A new character's card is the sole content of each slot; without the character the slots
        // are empty.
        for (int slot = 0; slot < UserDeckBuildData::kSlotCount; ++slot) {
            EXPECT_EQ(InSlot("flint", slot), copies > 0 ? Names{FlintsCard()} : Names{});
        }
        return copies > 0;
    }
};

TEST_F(CharacterScreen, ALockedCharacterIsOnlyLookedAtAndCostsTooMuchUntilTheCoinsAreThere) {
    StartMenu();
    int tutorialRequests = 0;
    // Counts one request per visit to the screen; the two visits below make it 2.
    GameEvents::ShowUnlockablesFTUE.Add(&listener, [&] { ++tutorialRequests; });
    Go("CharactersButton");
    EXPECT_TRUE(IsOn("comet-button"));
    EXPECT_FALSE(Shows("comet-button/Locked"));
    EXPECT_FALSE(Shows("BuyCharacterButton"));

    game->Tap("flint-button");
    EXPECT_EQ(Playing("character-locked"), 1);
    EXPECT_EQ(TextOf("Profile/LastName"), "Flint");
    EXPECT_EQ(TextOf("OwnCard/Face/Name"), "First Spark");
    EXPECT_EQ(TextOf("BuyCharacterButton/Price"), std::to_string(Price()));
    // Looking at a locked character must not select it, so the game would still be played with
    // comet.
    EXPECT_EQ(GlobalSelection::PlayerCharacter(), Character("comet"));

    // Leaves the wallet one coin short, so the tap that follows must change neither the coins nor
    // the unlocks.
    Give(CurrencyType::SC, Price() - Coins() - 1);
    Go("BuyCharacterButton");
    EXPECT_FALSE(OwnsFlint());
    EXPECT_EQ(Coins(), Price() - 1);
    // The last coin arrives while the screen is open, and the button has to react without a new
    // visit.
    Give(CurrencyType::SC, 1);
    EXPECT_TRUE(IsPressable("BuyCharacterButton"));

    Go("BackButton");
    EXPECT_EQ(TextOf("StarName/LastName"), "Comet");
    EXPECT_EQ(Record<UserProfileData>().selectedCharacterID, Character("comet")->ID());

    Go("CharactersButton");
    // The second visit must not add the buttons to the list again.
    EXPECT_EQ(Showing("CharacterList").ChildCount(), 6);
    EXPECT_TRUE(IsOn("comet-button"));
    EXPECT_EQ(tutorialRequests, 2);
}

TEST_F(CharacterScreen, ADoubleTapBuysOnceAndTheChoiceIsKept) {
    InEarlierRun([&] {
        // Three prices in the wallet mean that a second charge would go through and be seen: one
        // purchase leaves 2 * Price() at the end.
        LookAtFlint(3);
        const Button& buy = Showing("BuyCharacterButton").Require<Button>();
        BeginTap("BuyCharacterButton");
        BeginTap("BuyCharacterButton");
        // Raises the click directly, past the pointer, so the handler itself has to turn down the
        // repeat. The same is done again 0.15 seconds later.
        buy.onClick.Raise();
        EXPECT_FALSE(IsPressable("CharacterCollectionButton")) << "until the purchase is through";
        game->Wait(0.15f);
        buy.onClick.Raise();
        game->Wait(0.15f);

        EXPECT_EQ(Playing("character-unlock"), 1);
        EXPECT_FALSE(Shows("BuyCharacterButton"));
        EXPECT_FALSE(Shows("flint-button/Locked"));
        EXPECT_TRUE(Shows("volt-button/Locked"));
        EXPECT_THAT(HandedOver(), ElementsAre(FlintsCard()));

        // Goes to another character and back, to show that flint can now be selected like any
        // owned one.
        Go("comet-button");
        Go("flint-button");
        EXPECT_FALSE(Shows("BuyCharacterButton"));
        EXPECT_EQ(GlobalSelection::PlayerCharacter(), Character("flint"));
    });
    // A new run, so what follows comes from storage and not from the records of the run that
    // bought.
    StartMenu();
    EXPECT_TRUE(OwnsFlint());
    EXPECT_EQ(Coins(), 2 * Price());
    EXPECT_EQ(GlobalSelection::PlayerCharacter(), Character("flint"));
}

TEST_F(CharacterScreen, ARefusedChargeGrantsNothingAndLeavesTheWayOutOpen) {
    LookAtFlint(1);
    // The wallet still shows the full price, so the button can be pressed and the refusal comes
    // only from the charge itself.
    Settings::SetInt("Currency_SC", 0);
    Go("BuyCharacterButton");
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("Currency")));

    EXPECT_FALSE(OwnsFlint());
    EXPECT_TRUE(Shows("flint-button/Locked"));
    EXPECT_EQ(Playing("character-unlock"), 0);
    Go("BackButton");
    EXPECT_EQ(TextOf("StarName/LastName"), "Comet");
}

TEST_F(CharacterScreen, APurchaseKilledAtAnyFrameIsKeptWholeOrNotAtAll) {
    const auto nextRun = [&] {
        StartMenu();
        const auto flint = Character("flint");
        // Coins, card and an empty first slot: an owned flint gives 0, true and false, a locked
        // one the full price, false and true. OwnsFlint checks the remaining slots.
        const std::tuple kept(Coins(), Record<UserDeckBuildData>().HasUnlocked(*flint->actorCard),
                              InSlot("flint", 0).empty());
        EXPECT_EQ(kept, OwnsFlint() ? std::tuple(0, true, false) : std::tuple(Price(), false, true));
        return OwnsFlint();
    };
    KillAtEveryFrame([&] { LookAtFlint(1); }, [&] { Go("BuyCharacterButton"); }, nextRun);
}

TEST_F(CharacterScreen, ATapDuringThePurchaseCannotMixTwoCharactersUp) {
    for (const std::string next : {"volt-button", "comet-button", "CharacterCollectionButton"}) {
        SCOPED_TRACE(next);
        // Each round needs a player without flint, so the data of the round before is replaced
        // first.
        data.emplace();
        SetUpReturningPlayer();
        InEarlierRun([&] {
            LookAtFlint(1);
            BeginTap("BuyCharacterButton");
            // The second tap starts while the purchase from the first may still be running.
            BeginTap(next);
            game->Wait(0.6f);
            // The tap may have led on to the deck builder already; the list is then gone and there
            // is nothing to compare.
            if (Shows("CharacterList")) {
                // The highlighted button and the profile must agree: both on flint or both on
                // another character.
                EXPECT_EQ(IsOn("flint-button"), TextOf("Profile/LastName") == "Flint");
                Go("CharacterCollectionButton");
            }
            Go("BackButton");

            EXPECT_TRUE(OwnsFlint());
            // Comet's slot must still hold its own 12 cards, not flint's single one.
            EXPECT_THAT(InSlot("comet", 0), AllOf(SizeIs(12), Contains("comet-tail")));
            // Whichever character ended up selected, the deck handed over has to be that
            // character's.
            EXPECT_EQ(HandedOver(), InSlot(GlobalSelection::PlayerCharacter()->actorKey, 0));
        });
    }
}

TEST_F(CharacterScreen, APriceInGemsIsShownAndChargedInGems) {
    StartMenu();
    // Set before the screen opens, so that its button is built with the gem price.
    Character("flint")->characterPrice = {30, CurrencyType::HC};
    Go("CharactersButton");
    Go("flint-button");
    EXPECT_EQ(Showing("BuyCharacterButton/Icon").Require<Image>().sprite, Assets::Load<Sprite>("sprites/icons/gem"));
    EXPECT_FALSE(IsPressable("BuyCharacterButton"));

    const int coins = Coins();
    Give(CurrencyType::HC, 35);
    Go("BuyCharacterButton");
    EXPECT_TRUE(OwnsFlint());
    // 35 gems less the price of 30 leave 5, and the coins are as before.
    EXPECT_EQ(Currency::GetCurrency(CurrencyType::HC).Result(), 5);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(CharacterScreen, AnotherCharacterKeepsTheSlotNumberUnlessItLacksThatSlot) {
    LookAtFlint(1);
    Go("BuyCharacterButton");
    Go("CharacterCollectionButton");
    EXPECT_THAT(InList("DeckList"), ElementsAre(FlintsCard()));
    // Comet's 12 cards without comet-tail, which belongs to comet alone and is not offered to
    // flint.
    EXPECT_THAT(InList("CollectionList"), AllOf(SizeIs(11), Not(Contains("comet-tail"))));
    Go("DeckTab2");
    Go("DeckCharactersButton");
    Go("comet-button");
    // Slots count from 0 while the tabs count from 1, so DeckTab2 is index 1.
    EXPECT_EQ(GlobalSelection::PlayerDeckIndex, 1);
    EXPECT_THAT(HandedOver(), ElementsAre("comet-tail"));

    // With index 1 still selected, flint now has no deck there. The choice falls back to index 0
    // with one warning, and the menu shows it as slot 1.
    Record<UserDeckBuildData>().customCharacterDecks[Character("flint")->ID()].erase(1);
    Go("flint-button");
    Go("BackButton");
    EXPECT_THAT(TakeWarnings(), SizeIs(1));
    EXPECT_EQ(Record<UserProfileData>().selectedDeckIndex, 0);
    EXPECT_EQ(TextOf("DeckButton/Slot/Number"), "1");
}

TEST_F(CharacterScreen, ANameShowsItsFirstTwoWords) {
    StartMenu();
    Object& name = Showing("StarName");
    // The third word of a long name is dropped, and a single word goes into the last name with the
    // first left empty.
    for (const auto& [full, first, last] : {std::tuple{"Ana Maria Luz", "Ana", "Maria"}, {"Zed", "", "Zed"}}) {
        Character("volt")->actorName = full;
        GameEvents::ChangedCharacter.Raise(Character("volt"));
        EXPECT_EQ(name.Find("FirstName")->Require<Label>().Text(), first);
        EXPECT_EQ(name.Find("LastName")->Require<Label>().Text(), last);
    }
}

}  // namespace
