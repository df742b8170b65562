/*
 * Starts the whole game on new, interrupted and incomplete saves and checks that the player ends
 * up with the starting set exactly once. Expected values come from the initial-save asset and from
 * fixed counts, and are compared with the records in memory after start-up. Further tests cover
 * closing during start-up, changed starting values and the choice of language.
 */
#include "core/Localize/TextLocalization.h"
#include "engine/data/Assets.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Settings.h"
#include "game/SaveData/PlayerRecords.h"
#include "game/Startup/GameInitializer.h"
#include "game/Startup/InitialSaveScriptable.h"
#include "match/Cards/CardScriptable.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacter.h"
#include "tests/game/WholeGameTest.h"

namespace {

using namespace engine;
using namespace testing;

class Startup : public test::WholeGameTest {
protected:
    static std::shared_ptr<InitialSaveScriptable> InitialSave() {
        return Assets::Load<InitialSaveScriptable>("start/initial-save");
    }

    // Exact counts are the point: a set granted twice would show as 200 coins or a repeated
    // character, one granted halfway as a gap.
    static void ExpectNewPlayer() {
        const std::string id = InitialSave()->unlockedCharacter->ID();
        const auto& profile = Record<UserProfileData>();
        EXPECT_TRUE(profile.isInitialized && profile.isFTUEInitialized);
        EXPECT_EQ(profile.selectedCharacterID, id);
        EXPECT_THAT(profile.unlockedCharacters, ElementsAre(id));
        // Checks that states 0 to 3 exist and no others, whatever their values.
        EXPECT_THAT(profile.ftueStates, ElementsAre(Key(0), Key(1), Key(2), Key(3)));
        EXPECT_EQ(Coins(), 100);

        const auto& decks = Record<UserDeckBuildData>();
        EXPECT_THAT(decks.unlockedCards, SizeIs(12));
        std::vector<int> deckSizes;
        for (const auto& [slot, deck] : decks.customCharacterDecks.at(id)) {
            deckSizes.push_back(Count(deck->cards));
            // The unlocked character's own card closes every deck. The first slot holds 12 cards
            // and the other four hold that card alone.
            EXPECT_EQ(deck->cards.back()->baseID(), InitialSave()->unlockedCharacter->actorCard->baseID());
        }
        EXPECT_THAT(deckSizes, ElementsAre(12, 1, 1, 1, 1));
    }
};

TEST_F(Startup, AFirstRunKilledAtAnyFrameEndsWithEverythingOnce) {
    KillAtEveryFrame([&] { Start(); }, [&] { game->Tap("TutorialCloseButton"); },
                     [&] {
                         // Read before the game starts again, because that start completes the
                         // set-up and would make this true every time.
                         const bool wasSetUp =
                             Stored("UserProfileData").find(R"("isInitialized":true)") != std::string::npos;
                         Start("Menu").Wait(1);
                         ExpectNewPlayer();
                         return wasSetUp;
                     });
}

TEST_F(Startup, APlayerWhoLostTheDeckRecordGetsTheFirstCardsAgainButNoCoins) {
    SetUpReturningPlayer();
    // A readable record without any cards, as opposed to a damaged one.
    Store("UserDeckBuildData", R"({"unlockedCardGUIDs":[],"newUnlocksGUIDs":[]})");
    // The first start grants the cards again with one warning. The second has nothing to warn
    // about, as the repaired record was saved. Coins stay at 100 both times.
    for (const int warnings : {1, 0}) {
        InEarlierRun([&] {
            Start("Menu");
            ExpectNewPlayer();
            EXPECT_THAT(TakeWarnings(), SizeIs(warnings));
        });
    }
}

TEST_F(Startup, ClosingTheGameWhileItStartsIsNoError) {
    // A new data folder for each pass makes every start a first one, closed after 0 to 9 frames.
    for (int frames = 0; frames < 10; ++frames) {
        SCOPED_TRACE(frames);
        data.emplace();
        InEarlierRun([&] {
            Start().Step(frames);
            game.reset();
        });
    }
}

TEST_F(Startup, AllCardsCanBeOwnedFromTheStartAndNoCoinsIsNoObstacle) {
    Start();
    // Changed after Start but before frames are stepped towards the menu. Loading the asset gives
    // the same shared object the game uses, so the changes take effect.
    InitialSave()->unlockAllCards = true;
    InitialSave()->initialCoins = 0;
    int announcements = 0;
    const Tracked owner;
    GameInitializer::OnGameInitialized.Add(&owner, [&] { ++announcements; });
    game->Until("PlayButton");

    EXPECT_EQ(Record<UserDeckBuildData>().unlockedCards, InitialSave()->allCardsDeck->cards);
    EXPECT_EQ(Coins(), 0);
    // Being announced once is not enough: the state and the task must also report success to those
    // who ask later.
    EXPECT_TRUE(GameInitializer::IsInitialized() && GameInitializer::GameInitialized().Result());
    EXPECT_EQ(announcements, 1);
}

TEST_F(Startup, AStoredLanguageWinsOverTheDevicesIfTheGameHasIt) {
    // The stored language wins if the game has it, as with "uk". The unknown "xx" gives way to the
    // device's German, and a device language that is itself unknown gives English.
    const struct {
        SystemLanguage device;
        std::string stored;
        std::string selected;
    } cases[] = {{SystemLanguage::Portuguese, "", "pt-BR"},
                 {SystemLanguage::Unknown, "", "en"},
                 {SystemLanguage::German, "uk", "uk"},
                 {SystemLanguage::German, "xx", "de"}};
    for (const auto& language : cases) {
        data.emplace();
        if (!language.stored.empty()) Store("Language", language.stored);
        InEarlierRun([&] {
            Device::Override().language = language.device;
            Start("Menu");
            EXPECT_EQ(Localize::TextLocalization::CurrentLanguage(), language.selected);
        });
        // The language selected at start-up is not written back: "xx" stays stored, and an absent
        // entry stays absent.
        EXPECT_EQ(Stored("Language"), language.stored);
    }
}

}  // namespace
