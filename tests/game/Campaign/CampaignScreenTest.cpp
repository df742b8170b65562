/*
 * Opens the campaign screen at chosen points of progress and compares what it draws with short
 * strings. Progress is made by reporting won matches straight to CampaignManager, without playing
 * them. The screen is then opened from the menu through PlayButton and, where a test looks more
 * than once, left through BackButton, so that each look sees it opened anew. Dots and Path do the
 * reading for the test of the stages.
 */
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/drawing/Image.h"
#include "game/Campaign/UI/EnemyBarDot.h"
#include "match/Flow/MatchManager.h"
#include "tests/game/UI/DeckScreensTest.h"

namespace {

using namespace engine;
using namespace testing;
using namespace _Project::Screens::Campaign;

class CampaignPath : public test::DeckScreensTest {
protected:
    static void WinUpTo(int stage) {
        // Does nothing once that many matches are finished, because progress can only grow here.
        // Callers must therefore ask for rising numbers of wins within one run.
        CampaignManager& campaign = *CampaignManager::Instance;
        while (campaign.Progress().FinishedMatches < stage) campaign.OnMatchEnd(MatchWinner::Player);
    }
    static std::vector<engine::Ref<EnemyBarDot>> Dots() { return Showing("Path").GetAllInChildren<EnemyBarDot>(); }

    /// As the player reads it: each stage's number, then x beaten, * current, ? a hidden rival, B a boss, and its
    /// shield.
    static std::string Path() {
        std::string path;
        for (const auto& dot : Dots()) {
            // The dot's last child is the node that holds the portrait and the shield. A child
            // placed after it would break the lookups below.
            Object& node = dot->Owner().Child(dot->Owner().ChildCount() - 1);
            const auto& rival = node.Find("Portrait/Rival")->Require<Image>();
            path += (path.empty() ? "" : " ") + dot->Owner().Find("Number")->Require<Label>().Text();
            if (rival.color != Color::White()) path += "x";
            if (node.Find("Portrait/Spotlight")->IsActive()) path += "*";
            if (!rival.Owner().IsActive()) path += "?";
            // Unlike the spotlight, the tag counts by being found, whether or not it is active.
            if (node.Find("Portrait/Tag")) path += "B";
            if (Object* name = node.Find("ShieldPlace/Shield/ChapterName"))
                path += "(" + name->Require<Label>().Text() + ")";
            // A beaten boss keeps its tag but must no longer answer IsBoss, so "5xB" in the table
            // expects false although B is there.
            EXPECT_EQ(dot->IsBoss(), node.Find("Portrait/Tag") && dot->State() == EnemyState::Undefeated);
        }
        return path;
    }
};

TEST_F(CampaignPath, ItShowsTheStagesAroundTheCurrentOne) {
    // The bar fills to the middle of the current dot. With 1 win at width 2400 the current stage
    // is the second of five dots, so the fill is 1.5 / 5 = 0.3. Widths 2159 and 2160 pin the step
    // from four dots to five, at twice the height of 1080. The wins must rise from row to row,
    // since WinUpTo cannot go back.
    const struct {
        int wins;
        int width;
        const char* path;
        float fill;
    } cases[] = {
        {0, 1920, "1*(Backstreets) 2? 3? 4?", 0.125f},   {1, 2400, "1x(Backstreets) 2* 3? 4? 5B", 0.3f},
        {3, 2159, "3x 4* 5B 6?(City Circuit)", 0.375f},  {4, 2160, "3x 4x 5*B 6?(City Circuit) 7?", 0.5f},
        {5, 1440, "5xB 6*(City Circuit) 7? 8?", 0.375f},
    };
    StartMenu();
    for (const auto& test : cases) {
        Screen::SetPixelSize(test.width, 1080);
        WinUpTo(test.wins);
        Go("PlayButton");
        EXPECT_EQ(Path(), test.path);
        EXPECT_FLOAT_EQ(Showing("Path/Fill").Require<Image>().fillAmount, test.fill) << test.path;
        EXPECT_EQ(TextOf("WinStreak/Label"), std::to_string(test.wins));
        Go("BackButton");
    }
}

TEST_F(CampaignPath, ItShowsThePlayerAndTheRivalOfTheComingMatch) {
    StartMenu();
    // The index counts from zero and the label from one, hence the "3" below.
    GlobalSelection::PlayerDeckIndex = 2;
    Go("PlayButton");
    EXPECT_EQ(TextOf("PerformerName"), "Nia Comet");
    EXPECT_EQ(TextOf("Campaign/Body/Content/DeckSlot/Label"), "3");
    EXPECT_EQ(Showing("CurrentDot/Node/Portrait/Rival").Require<Image>().sprite, GlobalSelection::Bot->commonIcon);
}

TEST_F(CampaignPath, ThePromotionComesOnceWithTheLastChapter) {
    // Starts and ends at the main menu, closing the popup if it came, so that it can be called
    // repeatedly.
    const auto opensPromotion = [&] {
        Go("PlayButton");
        const bool opens = Shows("Promotion");
        if (opens) Go("PromotionCloseButton");
        Go("BackButton");
        return opens;
    };
    InEarlierRun([&] {
        StartMenu();
        int lastChapterStart = 0;
        // Adds up the stages of the chapters that have an end, which gives the number of wins at
        // which the endless one begins. Two chapters of 5 and 7 stages would give 12. One win less
        // must not bring the promotion yet.
        for (const auto& chapter : CampaignManager::Instance->Chapters())
            lastChapterStart += chapter->isInfinity ? 0 : chapter->totalStages;
        WinUpTo(lastChapterStart - 1);
        EXPECT_FALSE(opensPromotion());
        WinUpTo(lastChapterStart);
        EXPECT_TRUE(opensPromotion());
        EXPECT_FALSE(opensPromotion());
    });
    // A new run over the same data: that the promotion was shown must have been stored, not just
    // remembered.
    StartMenu();
    EXPECT_FALSE(opensPromotion());
}

TEST_F(CampaignPath, TheStartButtonWorksOnce) {
    StartMenu();
    Go("PlayButton");
    const Button& start = Showing("StartMatchButton").Require<Button>();
    game->Tap("StartMatchButton");
    // With no handler left, a second press has nothing to run. This is read right after the tap,
    // while the menu's button is still there.
    EXPECT_EQ(start.onClick.HandlerCount(), 0);
    game->Until([] { return Scenes::ActiveName() == "Gameplay"; }, "the match");
}

}  // namespace
