/*
 * Drives a campaign manager through wins, a draw, damaged records and bad content, and compares
 * its answers with the record kept in the settings. Opening the campaign again destroys the old
 * manager and loads the record afresh, which stands for a later run of the game. Stages are
 * counted from 0, both within a chapter and along the whole campaign. Saving takes frames, so the
 * fixture steps before it reads or replaces the stored text.
 */
#include "match/Campaign/CampaignManager.h"

#include <set>

#include "core/DataManagement/DataManager.h"
#include "core/PlayePrefs/PlayerPrefsController.h"
#include "engine/store/Settings.h"
#include "match/Characters/GlobalSelection.h"
#include "tests/match/MatchTest.h"

namespace {

using engine::Settings;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kKey = "CampaignData";
// A bot's name is its place in the pool, so the numbers in SortedBots can be compared with names
// directly.
constexpr const char* kPool = R"(<poolForRandom><Bot bot="0"/><Bot bot="1"/><Bot bot="2"/></poolForRandom>)";

/// Two chapters of three stages, the first ending in a boss, and an endless one. Each has a pool of three.
class Campaign : public test::MatchTest {
public:
    Campaign() { DataManager::InitializeDataManager(std::make_shared<PlayerPrefsController>()); }

    static std::string SettingsWith(const std::string& chapters) {
        return "<CampaignSettings><MatchSettings><MatchSettingsScriptable/></MatchSettings><Chapters>" + chapters +
               "</Chapters></CampaignSettings>";
    }

    /// As in a new run of the game.
    CampaignManager& Open() {
        // The old manager goes first, after ten frames for a save still under way. Then the record
        // is loaded again, so that the new manager does not work from what the old one had in
        // memory.
        if (CampaignManager::Instance) {
            Step(10);
            CampaignManager::Instance->Owner().DestroyNow();
            Await(DataManager::Load<CampaignData>(true));
        }
        const std::string content = Write(SettingsWith(fmt::format(R"(
            <ChapterSettings totalStages="3">{0}<configuredStages>
              <Item stage="2" stageType="Boss"><stageBot><Bot bot="boss">
                <athlete><PlayableCharacter/></athlete><deck><DeckScriptable/></deck>
              </Bot></stageBot></Item>
            </configuredStages></ChapterSettings>
            <ChapterSettings totalStages="3">{0}</ChapterSettings>
            <ChapterSettings isInfinity="true">{0}</ChapterSettings>)",
                                                                   kPool)));
        LoadScene(R"(<Object name="Campaign"><CampaignManager _campaignSettings=")" + content + R"("/></Object>)");
        Step(20);
        return *CampaignManager::Instance;
    }

    CampaignManager& OpenWith(const std::string& stored) {
        // A save still pending from the last manager must be through before the record is
        // replaced, or it would overwrite the new text.
        Step(10);
        Settings::SetString(kKey, stored);
        return Open();
    }

    static std::string Stored() {
        Step(10);
        return Settings::GetString(kKey);
    }
};

TEST_F(Campaign, AdvancesOnWinsAndIsSaved) {
    CampaignManager& campaign = Open();
    EXPECT_EQ(Stored(), R"({"FinishedMatches":0,"CurrentChapter":0,"CurrentStage":0,"WinStreak":0,)"
                        R"("ShowedPromotionPopup":false,"SortedBots":{},"RandomBotDeck":{}})");

    // Three wins finish chapter 0 and lead to stage 0 of chapter 1. A chapter's bot order is drawn
    // when it is needed, so the record now has one for chapters 0 and 1 but none for 2.
    for (int win = 0; win < 3; ++win) campaign.OnMatchEnd(MatchWinner::Player);
    EXPECT_THAT(Stored(), testing::MatchesRegex(
                              R"(\{"FinishedMatches":3,"CurrentChapter":1,"CurrentStage":0,"WinStreak":3,)"
                              R"("ShowedPromotionPopup":false,"SortedBots":\{"0":\[.,.,.\],"1":\[.,.,.\]\},.*)"));
    campaign.OnMatchEnd(MatchWinner::Draw);
    EXPECT_THAT(Stored(), HasSubstr(R"("FinishedMatches":3,"CurrentChapter":1,"CurrentStage":0,"WinStreak":0)"));
    EXPECT_FALSE(campaign.NeedShowPromotionPopup());

    // Three of the ten wins finish chapter 1 and seven go to the endless one: 3 + 10 = 13 matches,
    // chapter 2, stage 7.
    for (int win = 0; win < 10; ++win) campaign.OnMatchEnd(MatchWinner::Player);
    EXPECT_THAT(Stored(), HasSubstr(R"("FinishedMatches":13,"CurrentChapter":2,"CurrentStage":7)"));
    EXPECT_TRUE(campaign.NeedShowPromotionPopup());
    EXPECT_FALSE(Open().NeedShowPromotionPopup());
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    // The reference campaign went with the manager that Open destroyed, so the new instance is
    // asked. A reset clears the progress but keeps the mark that the popup was shown.
    CampaignManager::Instance->ResetCampaignData();
    EXPECT_EQ(Stored(), R"({"FinishedMatches":0,"CurrentChapter":0,"CurrentStage":0,"WinStreak":0,)"
                        R"("ShowedPromotionPopup":true,"SortedBots":{},"RandomBotDeck":{}})");
}

TEST_F(Campaign, KnowsTheRivalOfEachStage) {
    CampaignManager& campaign =
        OpenWith(R"({"FinishedMatches":2,"CurrentStage":2,"SortedBots":{"0":[2,0,1],"1":[0,1],"2":[1,2,0]}})");
    // 5 less the three stages of chapter 0 is stage 2 of chapter 1; 13 less two chapters of three
    // is stage 7 of chapter 2.
    EXPECT_EQ(campaign.GetStageIndex(5), (StageIndex{1, 2}));
    EXPECT_EQ(campaign.GetStageIndex(13), (StageIndex{2, 7}));
    EXPECT_EQ(campaign.GetStageSettings(0).Bot->bot, "2");
    EXPECT_EQ(campaign.GetCurrentStageSettings().StageType, StageType::Boss);

    campaign.ConfigGlobalBotSelection();
    EXPECT_EQ(GlobalSelection::Bot->bot, "boss");
    EXPECT_EQ(GlobalSelection::RivalCharacter(), GlobalSelection::Bot->athlete);
    EXPECT_EQ(GlobalSelection::BotDeck, GlobalSelection::Bot->deck);

    const auto rivals = [](int from, int to) {
        std::string names;
        for (int stage = from; stage < to; ++stage)
            names += CampaignManager::Instance->GetStageSettings(stage).Bot->bot;
        return names;
    };
    // The record lists two of the three bots for chapter 1, so the order has to be made complete,
    // with each bot once.
    EXPECT_THAT(rivals(3, 6), testing::UnorderedElementsAre('0', '1', '2'));
    // Stage 7 needs eight entries, and the order grows by whole rounds of the pool, from 3 to 9.
    // The stored entries keep their places, which is why the next check still finds 120.
    campaign.GetStageSettings(2, 7);
    EXPECT_EQ(campaign.Progress().SortedBots.at(2).size(), 9U);
    EXPECT_EQ(rivals(6, 9), "120");

    const std::string before = rivals(0, 30);
    Open();
    EXPECT_EQ(rivals(0, 30), before);
}

TEST_F(Campaign, GoesOnFromTheNearestStageWhenTheRecordDoesNotFit) {
    // Chapter 9 falls back to the last one, 2; stage 7 of a chapter with three stages falls back
    // to 2; an endless stage is capped at 1000. A chapter below 0 starts the campaign over and
    // drops the stage. In the last two cases only the bot order is bad, with places 7 and -1 in a
    // pool of three.
    const std::pair<const char*, StageIndex> cases[] = {
        {R"({"CurrentChapter":9,"CurrentStage":1})", {2, 1}},
        {R"({"CurrentChapter":-4,"CurrentStage":2})", {0, 0}},
        {R"({"CurrentChapter":1,"CurrentStage":7})", {1, 2}},
        {R"({"CurrentChapter":1,"CurrentStage":-1})", {1, 0}},
        {R"({"CurrentChapter":2,"CurrentStage":2147483647,"WinStreak":2147483647})", {2, 1000}},
        {R"({"FinishedMatches":2147483647,"CurrentStage":1})", {0, 1}},
        {R"({"SortedBots":{"0":[7,0,1]}})", {0, 0}},
        {R"({"FinishedMatches":6,"CurrentChapter":2,"SortedBots":{"2":[-1,0,1,2]}})", {2, 0}},
    };
    for (const auto& [stored, nearest] : cases) {
        SCOPED_TRACE(stored);
        CampaignManager& campaign = OpenWith(stored);
        const StageSettings stage = campaign.GetCurrentStageSettings();
        EXPECT_EQ((StageIndex{stage.ChapterIndex, stage.Stage}), nearest);
        // The count of matches is brought in line with the stage, so {2, 1} gives 3 + 3 + 1 = 7.
        EXPECT_EQ(campaign.GetStageIndex(campaign.Progress().FinishedMatches), nearest);
        EXPECT_TRUE(stage.Bot);
        EXPECT_EQ(TakeWarnings().size(), 1U);

        campaign.OnMatchEnd(MatchWinner::Player);
        // A streak of 2147483647 must not wrap to a negative number on one more win.
        EXPECT_GT(campaign.Progress().WinStreak, 0);
    }
}

TEST_F(Campaign, CanBePlayedButNeverOverwritesARecordItCannotRead) {
    const std::string damaged = R"({"FinishedMatches":41,"CurrentCh)";
    CampaignManager& campaign = OpenWith(damaged);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr(kKey)));
    EXPECT_FALSE(campaign.SavedCampaignData());

    // Play goes on in memory, from stage 0 to 1, while the text that could not be read stays in
    // the settings as it was.
    campaign.OnMatchEnd(MatchWinner::Player);
    EXPECT_EQ(campaign.GetCurrentStageSettings().Stage, 1);
    EXPECT_EQ(Stored(), damaged);
}

TEST_F(Campaign, ContentThatLeavesAStageWithoutARivalIsRefused) {
    const std::string pool = kPool;
    const std::pair<std::string, const char*> cases[] = {
        {"", "Chapters"},
        {R"(<ChapterSettings totalStages="3">)" + pool + "</ChapterSettings>", "last chapter"},
        {R"(<ChapterSettings isInfinity="true"/>)", "needs bots"},
        {R"(<ChapterSettings totalStages="4">)" + pool + "</ChapterSettings>", "stage 3"},
        {"<ChapterSettings>" + pool + "</ChapterSettings>", "at least one stage"},
        {R"(<ChapterSettings totalStages="1"><configuredStages><Item/></configuredStages></ChapterSettings>)",
         "stageBot"},
    };
    for (const auto& refused : cases) {
        // The error comes while the settings are being authored, before any campaign opens on
        // them. With totalStages 4 and a pool of three, for example, stage 3 has no bot.
        EXPECT_THAT([&] { Author<CampaignSettings>(SettingsWith(refused.first)); },
                    testing::ThrowsMessage<engine::DataError>(HasSubstr(refused.second)));
    }
}

}  // namespace
