/*
 * Follows the guide's two popups, the tutorial that comes up by itself and the help that a button
 * opens, through the menu and a match. Which page shows is read from the titles of the active
 * pages. Which tutorials count as seen lies under numbered keys in the stored profile, and tests
 * edit that text before a run to bring a tutorial back. In a match the popups also stop time, so
 * those tests watch the time scale. The last two tests check the guide's texts against the game's
 * settings and against the room on the screen.
 */
#include "core/Localize/TextLocalization.h"
#include "engine/base/Time.h"
#include "engine/data/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/FTUE/InfoArrowController.h"
#include "match/Campaign/CampaignManager.h"
#include "match/Cards/DecksConfigScriptable.h"
#include "match/Flow/MatchManager.h"
#include "tests/game/UI/DeckScreensTest.h"

namespace {

using namespace engine;
using namespace testing;
using Localize::TextLocalization;

class Tutorials : public test::DeckScreensTest {
protected:
    // Needs the main menu to be showing. The two seconds at the end give a tutorial time to come
    // up before a test looks for it.
    void StartMatch() {
        Go("PlayButton");
        game->Tap("StartMatchButton");
        game->Until([] { return Scenes::ActiveName() == "Gameplay"; }, "the match");
        game->Wait(2);
    }
    /// The title of the page in that popup; empty while it is closed.
    static std::string PageOf(const std::string& popup) {
        if (!Shows("Guide/" + popup)) return "";
        std::string titles;
        // Joins the titles of all active pages, so two pages showing at once give a text that
        // matches no expected title.
        for (Object* page : Showing(popup + "/Window").Children()) {
            if (page->IsActive() && page->Name().ends_with("Page"))
                titles += page->Find("Title")->Require<Label>().Text();
        }
        return titles;
    }
    static Names Tabs() {
        Names tabs;
        // Keeps the order of the children, which the tests compare as well.
        for (Object* tab : Showing("Topics").Children()) {
            if (tab->IsActive()) tabs.push_back(tab->Name());
        }
        return tabs;
    }
};

TEST_F(Tutorials, EachShowsOnceEvenAcrossARestartAndUnlocksItsTab) {
    // Fresh data in place of the fixture's, so that no tutorial counts as seen.
    data.emplace();
    InEarlierRun([&] {
        Start("Menu").Wait(0.6f);
        EXPECT_EQ(PageOf("Tutorial"), "Welcome!");
        EXPECT_FALSE(IsPressable("PlayButton"));
        Go("TutorialDoneButton");
        Go("HelpButton");
        // One tab would be no choice, and only look like a button that does nothing.
        EXPECT_FALSE(Shows("Topics"));
        EXPECT_THAT(Pressable(), ElementsAre("HelpCloseButton"));
        Go("HelpCloseButton");
        Go("CollectionButton");
        EXPECT_EQ(PageOf("Tutorial"), "Build your deck");
        Go("TutorialCloseButton");
        Go("BackButton");
        // The second visit in the same run. The visit after the restart below checks that the mark
        // was stored too.
        Go("CollectionButton");
        EXPECT_EQ(PageOf("Tutorial"), "");
    });
    StartMenu();
    Go("CollectionButton");
    EXPECT_EQ(PageOf("Tutorial"), "");
    Go("HelpButton");
    // Just the two tutorials shown so far have tabs. The characters' one is still to come and must
    // open by itself below.
    EXPECT_THAT(Tabs(), ElementsAre("WelcomeTab", "DeckTab"));
    Go("HelpCloseButton");
    Go("BackButton");
    Go("CharactersButton");
    EXPECT_EQ(PageOf("Tutorial"), "Spend your coins");
}

TEST_F(Tutorials, AKeyThatTheProfileLacksCountsAsNotSeen) {
    // Takes the key out altogether, which differs from storing it as false.
    EditStored("UserProfileData", R"("0":true,)", "");
    InEarlierRun([&] {
        // The run ends with the popup still open, so having been shown is enough for the tutorial
        // to be stored as seen.
        Start("Menu").Until("TutorialCloseButton");
        game->Wait(0.2f);
    });
    EXPECT_THAT(Stored("UserProfileData"), HasSubstr(R"("0":true)"));
}

TEST_F(Tutorials, TheHelpButtonOpensThePageOfTheScreenBelowIt) {
    StartMenu();
    // The collection comes twice, so that a page left over from the characters screen would be
    // noticed.
    for (const auto& [screen, page] : {std::pair{"CollectionButton", "Build your deck"},
                                       {"CharactersButton", "Spend your coins"},
                                       {"CollectionButton", "Build your deck"}}) {
        Go(screen);
        Go("HelpButton");
        EXPECT_EQ(PageOf("Help"), page);
        Go("HelpCloseButton");
        Go("BackButton");
    }
}

TEST_F(Tutorials, TheArrowsTurnThePagesAndStopAtTheEnds) {
    StartMenu();
    Go("HelpButton");
    Go("GameplayTab");
    auto& arrows = Showing("Help/Window/Arrows").Require<InfoArrowController>();
    // Asks the controller itself for a step before the first page, whatever state the button is
    // in.
    arrows.PreviousState();
    game->Wait(0.5f);
    EXPECT_EQ(PageOf("Help"), "Play your cards");
    Go("NextPageButton");
    Go("NextPageButton");
    // Two steps from the first of three pages have reached the last, and a third must change
    // nothing.
    arrows.NextState();
    game->Wait(0.5f);
    EXPECT_EQ(PageOf("Help"), "Card types");
    Go("PreviousPageButton");
    EXPECT_EQ(PageOf("Help"), "Win the crowd");
    // The tab leads back to the first page while the arrows last stood on the second. Had they
    // kept that place, the next step would show "Card types".
    Go("GameplayTab");
    Go("NextPageButton");
    EXPECT_EQ(PageOf("Help"), "Win the crowd") << "the arrows follow a tab";
}

TEST_F(Tutorials, TheFirstMatchStandsStillUntilThePopupIsLeftByAnyWay) {
    const Names ways[] = {{"TutorialCloseButton"}, {"TutorialNextButton", "TutorialNextButton", "TutorialDoneButton"}};
    for (const Names& taps : ways) {
        SCOPED_TRACE(taps.back());
        // The pass before has stored this tutorial as seen, so each way out needs the mark cleared
        // again.
        EditStored("UserProfileData", R"("3":true)", R"("3":false)");
        InEarlierRun([&] {
            StartMenu();
            StartMatch();
            EXPECT_EQ(PageOf("Tutorial"), "Play your cards");
            // However long the popup stays open, the match must still be in its first round.
            game->Wait(30);
            EXPECT_EQ(Time::Scale(), 0);
            EXPECT_EQ(MatchManager::Instance->CurrentRound(), 1);
            for (const std::string& button : taps) Go(button);
            EXPECT_EQ(Time::Scale(), 1);
        });
    }
    // The last pass left the tutorial marked as seen, so this match starts without a popup and
    // with time running.
    StartMenu();
    StartMatch();
    EXPECT_EQ(PageOf("Tutorial"), "");
    EXPECT_EQ(Time::Scale(), 1);
    Go("HelpButton");
    // Help opened by hand stops the match just as the tutorial does.
    EXPECT_THAT(std::pair(PageOf("Help"), Time::Scale()), Pair("Play your cards", 0));
    EXPECT_THAT(Tabs(), SizeIs(4));
    Go("HelpCloseButton");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Tutorials, LeavingTheMatchOverItsTutorialBringsNeitherThePopupNorThePauseAlong) {
    EditStored("UserProfileData", R"("3":true)", R"("3":false)");
    StartMenu();
    StartMatch();
    // Losing the focus brings up the options, whose LeaveButton gives a way out while the tutorial
    // is still open.
    game->Focus(false);
    game->Focus(true);
    Go("LeaveButton");
    game->Until("PlayButton");
    game->Wait(2);
    EXPECT_TRUE(IsPressable("PlayButton"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Tutorials, ThePagesTeachTheNumbersThatTheGamePlaysBy) {
    StartMenu();
    // A match is won by more than half of its rounds: a maximum of 5 gives 5 / 2 + 1 = 3. The > in
    // the pattern must stand right before the number, so that 13 does not pass for 3.
    const int roundsToWin = CampaignManager::Instance->MatchSettings()->maxRounds / 2 + 1;
    EXPECT_THAT(TextLocalization::Localize("help_Rounds2.Key"), HasSubstr(fmt::format(">{} rounds", roundsToWin)));
    const int deckSize = Assets::Load<DecksConfigScriptable>("decks/config")->maxDeckCount;
    EXPECT_THAT(TextLocalization::Localize("help_Deck2.Key"), HasSubstr(fmt::format(">{} cards", deckSize)));
}

TEST_F(Tutorials, EveryTextOfTheGuideTheStoreAndTheCampaignFitsInEveryLanguage) {
    StartMenu();
    Screen::SetPixelSize(1024, 768);
    Go("PlayButton");
    // Taken while the campaign shows, for the chapter names at the end of the test.
    const auto chapterName = engine::Ref(Showing("ChapterName").Require<Label>());
    for (const char* screen : {"Guide", "MainMenu/Store", "PackOpening", "Promotion", "Campaign"}) {
        Object& root = *Scenes::Find(screen, Include::Inactive);
        for (const auto& label : root.GetAllInChildren<Label>(Include::Inactive)) {
            // Switches on the label and everything above it, so that hidden panels are laid out
            // and measured too.
            for (Object* object = &label->Owner(); object; object = object->Parent()) object->SetActive(true);
        }
        for (const std::string& language : TextLocalization::AvailableLanguages) {
            TextLocalization::SelectLanguage(language);
            // The new texts must be laid out before Overflows is asked, or it would judge the
            // language before.
            Canvas::ForceUpdate();
            for (const auto& label : root.GetAllInChildren<Label>()) {
                EXPECT_FALSE(label->Overflows()) << language << " " << label->Owner().Path() << ": " << label->Text();
            }
        }
    }
    // The loop above sees just the chapter name that the label happens to hold. Here every
    // chapter's name is put into it in each language.
    for (const auto& chapter : CampaignManager::Instance->Chapters()) {
        for (const std::string& name : *TextLocalization::GetAll(chapter->localizationKey)) {
            chapterName->SetText(name);
            EXPECT_FALSE(chapterName->Overflows()) << name;
        }
    }
}

}  // namespace
