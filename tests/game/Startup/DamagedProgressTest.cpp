/*
 * Damages a returning player's saved progress, or the disk it sits on, and checks what the player
 * is told and what remains in the store afterwards. Most tests edit the settings database, start
 * the whole game in a separate earlier run, act through its buttons and then compare the stored
 * data with what was there before. The damaged data must stay as it was, even where the game can
 * be played on. A full disk is simulated for as long as a FullDisk object lives.
 */
#include <fmt/core.h>

#include <regex>

#include "engine/platform/Device.h"
#include "engine/store/Settings.h"
#include "game/SaveData/UserDeckBuildData.h"
#include "match/Campaign/CampaignManager.h"
#include "tests/game/WholeGameTest.h"
#include "tests/playtest/driver/Campaign.h"
#include "tests/support/FullDisk.h"

namespace {

using namespace engine;
using namespace testing;

constexpr const char* kUnreadable = "Your saved progress could not be read.";

class DamagedProgress : public test::WholeGameTest {
protected:
    DamagedProgress() { SetUpReturningPlayer(); }

    /// Opens the store as the game does, and answers what the player is then told in place of the game.
    std::string Refusal(bool isDiskFull = false) {
        try {
            // Declared inside the try block, so it is destroyed before the handler runs and the
            // game that explains the error has a working disk.
            std::optional<test::FullDisk> disk;
            if (isDiskFull) disk.emplace();
            Settings::Open(data->Path());
        } catch (const StoreError& error) {
            GameSetup setup = Trickdeck();
            setup.firstScene = "StoreError";
            // Replaces the usual start-up: the game opens on the error scene and is handed the
            // exception caught here.
            setup.startUp = [&] {
                Device::Override().dataFolder = data->Path();
                setup.explainStoreError(error);
            };
            game.emplace(playtest::Options{}, setup).Tap("QuitButton");
            EXPECT_EQ(TextOf("File"), data->Path() + "/settings.db");
            return TextOf("Message");
        }
        // Reached when the store opens without an error; it matches none of the expected messages,
        // so the test fails.
        return "nothing";
    }

    void BuyACardAndPlay() {
        game->Tap("BuyCardButton");
        game->Until("CollectButton");
        game->Tap("CollectButton");
        playtest::PlayCampaign(*game, 1);
    }
};

TEST_F(DamagedProgress, AnUnreadableRecordIsNamedReportedAndLeftAlone) {
    // Kept as the starting point for all 15 cases, five records with three kinds of damage. Each
    // case writes it into a new data folder, so no damage carries over.
    const auto sound = StoreFiles();
    for (const std::string key :
         {"UserProfileData", "UserDeckBuildData", "Currency_SC", "UserStatsData", "CampaignData"}) {
        // Text cut off in the middle, no text, and valid JSON that holds no record.
        for (const std::string damaged : {R"({"trophies":)", "", "null"}) {
            SCOPED_TRACE(fmt::format("{} = {}", key, damaged));
            data.emplace().Write("settings.db", sound.at("settings.db"));
            Store(key, damaged);
            InEarlierRun([&] {
                Start().Wait(1);
                EXPECT_EQ(TextOf("UnreadableProgress/Window/Message"), kUnreadable);
                EXPECT_EQ(TextOf("UnreadableProgress/Window/Record"),
                          "The damaged record is " + key + ", in this file:");
                EXPECT_EQ(TextOf("UnreadableProgress/Window/File"), data->Path() + "/settings.db");
                EXPECT_THAT(TakeErrors(), Contains(HasSubstr(key)));

                // The game can go on without statistics or campaign progress. For the profile, the
                // cards and the coins the player is offered no way to continue.
                const bool isPlayable = key == "UserStatsData" || key == "CampaignData";
                ASSERT_EQ(Shows("ContinueButton"), isPlayable);
                game->Tap(isPlayable ? "ContinueButton" : "QuitButton");
                // Buying and playing give the game reasons to save, which is when the damaged
                // record could be overwritten.
                if (isPlayable) BuyACardAndPlay();
                game.reset();
                // The earlier errors were already taken, so these are the ones from playing and
                // closing.
                EXPECT_THAT(TakeErrors(), Each(HasSubstr(key)));
            });
            EXPECT_EQ(Stored(key), damaged);
        }
    }
}

TEST_F(DamagedProgress, AnOwnedCardTheGameDoesNotKnowIsToldOnceAndKeptThroughEverySave) {
    std::smatch first;
    const std::string decks = Stored("UserDeckBuildData");
    ASSERT_TRUE(std::regex_search(decks, first, std::regex(R"re("unlockedCardGUIDs":\["([0-9a-f-]{36})")re")));
    std::string lost = first[1];
    // Changing the last digit keeps the identifier well formed but makes it one that no card has.
    lost.back() = lost.back() == '0' ? '1' : '0';
    // Only in the list of owned cards, so that the deck that names it still plays.
    EditStored("UserDeckBuildData", R"("unlockedCardGUIDs":\[")" + first.str(1), R"("unlockedCardGUIDs":[")" + lost);
    const std::string damaged = Stored("UserDeckBuildData");
    // Expects exactly one error per start and clears it, so it does not count later in the run.
    const auto takeTheLoss = [&] { EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No card with baseID " + lost))); };

    InEarlierRun([&] {
        Start("Menu").Until("MissingCardsNotice");
        takeTheLoss();
        EXPECT_EQ(TextOf("MissingCardsNotice/Text"), "Some of your cards could not be found.");
        // The returning player owns 12 cards, one of which is now unknown.
        EXPECT_EQ(std::ssize(Record<UserDeckBuildData>().unlockedCards), 11);
        playtest::PlayCampaign(*game, 1);
        playtest::ReturnToMenu(*game);
        game->Wait(1);
        EXPECT_FALSE(Shows("MissingCardsNotice"));
    });
    // A match and a return to the menu leave the deck record exactly as it was.
    EXPECT_EQ(Stored("UserDeckBuildData"), damaged);

    // A purchase does change the record, so this run shows that the unknown card is written back
    // in its first place.
    InEarlierRun([&] {
        Start("Menu");
        takeTheLoss();
        game->Tap("BuyCardButton");
        game->Until("CollectButton");
    });
    const std::string bought = Stored("UserDeckBuildData");
    EXPECT_NE(bought, damaged);
    EXPECT_THAT(bought, HasSubstr(R"("unlockedCardGUIDs":[")" + lost + '"'));
}

TEST_F(DamagedProgress, AStoreThatCannotBeOpenedIsExplainedAndLeftAlone) {
    std::string file = StoreFiles().at("settings.db");
    file.resize(file.size() / 2);

    data.emplace();
    // A new, empty folder on a full disk. The normal start that follows shows that the failed
    // attempt left nothing in the way.
    InEarlierRun([&] { EXPECT_THAT(Refusal(true), HasSubstr("Is your storage full?")); });
    InEarlierRun([&] { Start("Menu"); });

    data.emplace().Write("settings.db", file);
    InEarlierRun([&] { EXPECT_EQ(Refusal(), kUnreadable); });
    EXPECT_TRUE(StoreFiles().at("settings.db") == file);

    // Holds the store open here while the run below tries to open the same folder.
    Settings::Open(data.emplace().Path());
    InEarlierRun([&] { EXPECT_EQ(Refusal(), "The game is already running."); });
}

TEST_F(DamagedProgress, OnAFullDiskTheGameSaysSoPlaysOnAndSavesOnceThereIsRoom) {
    const auto cardCount = [] { return std::ssize(Record<UserDeckBuildData>().unlockedCards); };
    // The first pass never gets room and must leave the file byte for byte the same; the second
    // frees the disk while the game is running. Both begin with 100 coins and 12 cards, which
    // shows that the first pass saved nothing.
    for (const bool findsRoom : {false, true}) {
        SCOPED_TRACE(findsRoom);
        const std::string before = StoreFiles().at("settings.db");
        InEarlierRun([&] {
            std::optional<test::FullDisk> disk(std::in_place);
            Start("Menu");
            EXPECT_EQ(std::pair(Coins(), cardCount()), std::pair(100, 12L));
            BuyACardAndPlay();
            EXPECT_TRUE(Shows("SaveFailureNotice"));
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("settings.db")));
            if (findsRoom) disk.reset();
            game->Wait(2);
            EXPECT_EQ(Shows("SaveFailureNotice"), !findsRoom);
            // Closes the game while the disk is still full. Left until after the lambda, closing
            // could find room and save.
            if (!findsRoom) game.reset();
        });
        if (!findsRoom) EXPECT_TRUE(StoreFiles().at("settings.db") == before);
    }
    Start("Menu");
    EXPECT_EQ(cardCount(), 13);
    // The card cost 50 of the 100 coins and each finished match pays 100, so one finished match
    // gives 150.
    EXPECT_EQ(Coins(), 50 + 100 * CampaignManager::Instance->Progress().FinishedMatches);
}

}  // namespace
