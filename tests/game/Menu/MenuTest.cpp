/*
 * Starts the menu with a returning player's data and checks what it makes of the stored selection,
 * the deck, the purse and the events raised at it. Tests change the live records or raise
 * GameEvents directly, then look at the active UI states, the labels and the records. Loading the
 * menu scene again within a run shows what the menu does on arrival, while the selection and the
 * records live on. Where something has to be stored, a second run over the same data checks it.
 */
#include "core/Currency/Currency.h"
#include "core/Playfab/LocalBackendClient.h"
#include "core/Playfab/PlayfabController.h"
#include "engine/data/Assets.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "game/Menu/MenuController.h"
#include "game/SaveData/PlayerRecords.h"
#include "game/Scenes/LoadingManager.h"
#include "kestrin/UIState/UIStateController.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacterList.h"
#include "tests/game/WholeGameTest.h"

namespace {

using namespace engine;
using namespace testing;

class Menu : public test::WholeGameTest {
protected:
    // Runs before each test body, so the data is in place when Start reads it.
    Menu() { SetUpReturningPlayer(); }

    // Needs a started game, since the service and the state assets are asked for directly.
    static bool IsOn(const std::string& state) {
        return Kestrin::UIStateController::Service->IsStateActive(Assets::Load<Kestrin::UIState>("states/" + state));
    }
    static std::shared_ptr<PlayableCharacter> Character(const std::string& key) {
        return Assets::Load<PlayableCharacter>("characters/" + key);
    }
    // Loads the scene again in the same run, unlike InEarlierRun. The wait lets the menu finish
    // its start before a test looks.
    void LoadMenuAgain() {
        Scenes::Load("Menu");
        game->Wait(0.5f);
    }

    const Tracked listener;
};

TEST_F(Menu, ASelectionThatDoesNotExistIsMendedForGood) {
    // The patterns are regular expressions on the stored text, and slot is the deck expected after
    // mending. With deck 0 cut out, slot 1 is the first one left, and the menu's label then reads
    // 2.
    const struct {
        std::string record, pattern, replacement;
        int slot;
    } cases[] = {
        {"UserProfileData", R"("selectedDeckIndex":0)", R"("selectedDeckIndex":-1)", 0},
        {"UserProfileData", R"("selectedDeckIndex":0)", R"("selectedDeckIndex":5)", 0},
        {"UserProfileData", R"("selectedCharacterID":"[^"]*")", R"("selectedCharacterID":"nobody")", 0},
        {"UserProfileData", R"("selectedCharacterID":"[^"]*")", R"("selectedCharacterID":null)", 0},
        {"UserProfileData", R"("unlockedCharacters":\[[^\]]*\])", R"("unlockedCharacters":["nobody"])", 0},
        {"UserDeckBuildData", R"("0":\{[^}]*\},)", "", 1},
        {"UserDeckBuildData", R"("characterDecks":.*,"unlockedCardGUIDs")", R"("unlockedCardGUIDs")", 0},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.pattern + " -> " + damage.replacement);
        // Each case damages fresh data, so that no earlier damage or repair shines through.
        data.emplace();
        SetUpReturningPlayer();
        EditStored(damage.record, damage.pattern, damage.replacement);
        // The first start must warn once about the damage and the second not at all, which proves
        // that the mended selection was stored.
        for (const int warnings : {1, 0}) {
            InEarlierRun([&] {
                Start("Menu").Wait(0.5f);
                EXPECT_THAT(TakeWarnings(), SizeIs(warnings));
                EXPECT_EQ(GlobalSelection::PlayerCharacter(), Character("comet"));
                EXPECT_EQ(GlobalSelection::PlayerDeckIndex, damage.slot);
                EXPECT_EQ(TextOf("DeckButton/Slot/Number"), std::to_string(damage.slot + 1));
            });
        }
    }
}

TEST_F(Menu, PlayLeadsToTheCampaignOnlyWithACompleteDeck) {
    Start("Menu");
    // A reference to the selected deck itself, so taking a card out here makes the player's real
    // deck incomplete.
    CardList& cards = GlobalSelection::PlayerDeck->cards;
    const CardPtr last = cards.back();
    cards.pop_back();
    GameEvents::ChangedDeck.Raise();
    game->Tap("PlayButton");
    EXPECT_TRUE(IsOn("DeckError") && IsOn("MainMenu"));
    // No rival has been chosen, so the campaign was not entered behind the error.
    EXPECT_EQ(GlobalSelection::Bot, nullptr);

    LoadMenuAgain();
    cards.push_back(last);
    GameEvents::BackToMenu.Raise();
    // Arriving twice, by the reload and by the event, must not add the action a second time, or
    // one tap would run it twice.
    EXPECT_EQ(Scenes::Find("MainMenu/PlayButton")->Require<Button>().onClick.HandlerCount(), 2) << "sound and action";
    game->Tap("PlayButton");
    EXPECT_TRUE(IsOn("Campaign") && !IsOn("DeckError"));
    EXPECT_NE(GlobalSelection::Bot, nullptr);
}

TEST_F(Menu, BackFromAMatchPlayIsPressedBehindTheLoadingScreen) {
    Start("Menu");
    for (const bool isDeckComplete : {true, false}) {
        // The second pass takes a card out, so the same way back must end in the main menu with
        // the error instead of the campaign.
        if (!isDeckComplete) GlobalSelection::PlayerDeck->cards.pop_back();
        MenuController::Mode = MenuController::MenuMode::Campaign;
        // The test does not take this back itself, yet the loading screen must be gone after the
        // second wait.
        LoadingManager::DontAllowHide = true;
        LoadingManager::Instance->LoadMenu();
        game->Wait(1.2f);
        EXPECT_TRUE(Shows("LoadingScreen"));
        // The menu is still covered at this point, and neither of its states may be on yet.
        EXPECT_FALSE(IsOn("MainMenu") || IsOn("Campaign"));

        game->Wait(1);
        EXPECT_FALSE(Shows("LoadingScreen"));
        // The wish for the campaign is used up, so a later load would lead to the main menu.
        EXPECT_EQ(MenuController::Mode, MenuController::MenuMode::MainMenu);
        EXPECT_EQ(IsOn("Campaign"), isDeckComplete);
        EXPECT_EQ(IsOn("DeckError") && IsOn("MainMenu"), !isDeckComplete);
    }
}

TEST_F(Menu, TheCoinsAndTheCharacterFollowWhatHappens) {
    Start("Menu").Wait(0.5f);
    EXPECT_EQ(TextOf("MenuCoins/Label"), "100");
    Currency::AddCurrency(CurrencyType::SC, 25);
    // The other currency must not leak into this label: 100 + 25 gives 125, not 132.
    Currency::AddCurrency(CurrencyType::HC, 7);
    GameEvents::ChangedCharacter.Raise(Character("volt"));
    game->Wait(0.5f);

    EXPECT_EQ(TextOf("MenuCoins/Label"), "125");
    const Object& court = *MenuController::Instance->characterParent;
    // The former character has to be gone, not just joined by the new one.
    ASSERT_EQ(court.ChildCount(), 1);
    EXPECT_THAT(court.Child(0).Name(), HasSubstr(Character("volt")->actorPrefab->Name()));
}

TEST_F(Menu, AStartAnnouncesAFullCollectionAndAFirstWin) {
    Start("Menu");
    std::string announced;
    // Added after the first start, so that start's own announcements are not in the text.
    GameEvents::ShowUnlockablesFTUE.Add(&listener, [&] { announced += "win "; });
    LoadMenuAgain();
    EXPECT_EQ(announced, "");
    // A last reward above zero is what tells the menu of a win. With none stored, the reload
    // before announced nothing.
    Record<UserProfileData>().lastRewardValue = 100;
    LoadMenuAgain();
    EXPECT_EQ(announced, "win ");

    bool ownsAll = false;
    GameEvents::UnlockedAllCards.Add(&listener, [&] { ownsAll = true; });
    // Unlocks the whole store, then takes one card back, to show that a collection short by a
    // single card is not announced.
    for (const CardPtr& card : Assets::Load<DeckScriptable>("decks/store")->cards) {
        Record<UserDeckBuildData>().Unlock(card);
    }
    const CardPtr last = Record<UserDeckBuildData>().unlockedCards.back();
    Record<UserDeckBuildData>().unlockedCards.pop_back();
    LoadMenuAgain();
    EXPECT_FALSE(ownsAll);
    Record<UserDeckBuildData>().Unlock(last);
    LoadMenuAgain();
    EXPECT_TRUE(ownsAll);
}

TEST_F(Menu, ABoughtCharacterGetsFiveSlotsAndAnOwnedOneKeepsItsDecks) {
    InEarlierRun([&] {
        Start("Menu");
        // The player already owns comet, so this purchase must leave its decks alone, while volt
        // is new.
        for (const std::string key : {"comet", "volt"}) GameEvents::BuyCharacter.Raise(Character(key)->ID());
        GameEvents::BuyCharacter.Raise("nobody");
        game->Wait(0.5f);
        // The unknown identifier gives one error, and the decks below show that it left no entry
        // behind.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nobody")));
    });
    Start("Menu");
    const auto& decks = Record<UserDeckBuildData>();
    EXPECT_THAT(decks.customCharacterDecks, UnorderedElementsAre(Pair(Character("comet")->ID(), SizeIs(5)),
                                                                 Pair(Character("volt")->ID(), SizeIs(5))));
    // Comet still has its full deck of twelve, while the first slot of the new character starts
    // with one card.
    EXPECT_THAT(decks.DeckAt(Character("comet")->ID(), 0)->cards, SizeIs(12));
    EXPECT_THAT(decks.DeckAt(Character("volt")->ID(), 0)->cards, SizeIs(1));
}

TEST_F(Menu, TheIdentifierShowsAfterALoginAndCannotBendTheConsoleLink) {
    Start("Menu").Wait(0.5f);
    // Without a login there is no identifier to show, so the button for the console must stay
    // hidden too.
    EXPECT_FALSE(Shows("PlayerId") || Shows("ConsoleButton"));

    const auto service = std::make_shared<LocalBackendClient>();
    // Gives this device's account an identifier with characters that mean something in an address,
    // a space and a letter outside ASCII.
    service->accounts[Device::UniqueId()].playerId = "a/b?c é";
    PlayfabController::SetClient(service);
    PlayfabController::InitializePlayfab();
    std::string opened;
    // Catches the address instead of opening a page.
    Device::Override().openPage = [&](const std::string& address) { opened = address; };
    game->Tap("CopyIdButton");
    game->Tap("ConsoleButton");

    EXPECT_EQ(TextOf("PlayerId"), "Playfab ID: a/b?c é");
    EXPECT_EQ(Device::Clipboard(), "a/b?c é");
    // The label and the clipboard keep the identifier as it is, but in the address it is
    // percent-encoded: / becomes %2F, ? becomes %3F, the space %20, and é its two UTF-8 bytes
    // %C3%A9. A bare / or ? would change the path or start a query.
    EXPECT_THAT(opened, EndsWith("/players/a%2Fb%3Fc%20%C3%A9/data"));
}

}  // namespace
