#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "match/Campaign/CampaignData.h"
#include "match/Campaign/CampaignSettings.h"
#include "match/Campaign/ChapterSettings.h"

namespace Kestrin {
class UIState;
}

enum class MatchWinner;

/// Where a stage lies on the path. Both count from 0.
struct StageIndex {
    int chapterId = 0;
    int stageId = 0;

    bool operator==(const StageIndex&) const = default;
};

/// A stage and its rival.
struct StageSettings {
    std::shared_ptr<ChapterSettings> Chapter;
    int ChapterIndex = 0;
    int Stage = 0;
    ::StageType StageType = ::StageType::Common;
    std::shared_ptr<::Bot> Bot;
    /// Stays null: every stage is played by the campaign's own settings.
    std::shared_ptr<MatchSettingsScriptable> matchSettings;
};

/// Keeps the player's way through the campaign and knows the rival of each stage. It lives across scenes.
class CampaignManager final : public engine::Singleton<CampaignManager> {
public:
    /// The campaign screen.
    std::shared_ptr<Kestrin::UIState> campaignState;

    static void Describe(engine::Type<CampaignManager>& type);

    // Not called by the game; kept on purpose.
    /// Null until the record has been loaded, and for good when it cannot be read.
    const std::shared_ptr<CampaignData>& SavedCampaignData() const { return _savedCampaignData; }
    /// The saved record. Without one, a new record that is never saved, so that the game can still be played.
    const CampaignData& Progress() const { return *_progress; }

    const std::vector<std::shared_ptr<ChapterSettings>>& Chapters() const { return _campaignSettings->Chapters; }
    const std::shared_ptr<MatchSettingsScriptable>& MatchSettings() const { return _campaignSettings->MatchSettings; }

    /// A win clears the current stage; anything else ends the win streak.
    void OnMatchEnd(MatchWinner winner);
    /// Hands the current stage's rival over to the match.
    void ConfigGlobalBotSelection();
    void ShowCampaignScreen();
    /// True once, when the last chapter has been reached.
    bool NeedShowPromotionPopup();
    // Not called by the game; kept on purpose.
    void ResetCampaignData();

    /// `enemyId` counts the stages across all chapters from 0.
    StageIndex GetStageIndex(int enemyId) const;
    // These draw the chapter's order of rivals when needed, and save it. A stage off the path counts as the nearest.
    StageSettings GetCurrentStageSettings();
    StageSettings GetStageSettings(int enemyId);
    StageSettings GetStageSettings(int chapterIndex, int stageIndex);

private:
    void OnCreate() override;

    void FitProgressToContent();
    StageIndex NearestStage(StageIndex index) const;
    int EnemyIdOf(StageIndex index) const;
    void PrepareRivalOrder(StageIndex index);
    void Save() const;

    std::shared_ptr<CampaignSettings> _campaignSettings;
    std::shared_ptr<CampaignData> _savedCampaignData;
    std::shared_ptr<CampaignData> _progress = std::make_shared<CampaignData>();
};
