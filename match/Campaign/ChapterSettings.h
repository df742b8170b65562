#pragma once

#include <memory>
#include <string>
#include <vector>

#include "match/Campaign/Bot.h"

enum class StageType { Common, Boss };

/// A stage whose rival is fixed.
struct ConfiguredStage {
    /// Counted from 0 within the chapter.
    int stage = 0;
    StageType stageType = StageType::Common;
    std::shared_ptr<Bot> stageBot;

    static void Describe(engine::Type<ConfiguredStage>& type);
};

/// A stretch of the campaign. A stage that is not configured takes its rival from the pool.
class ChapterSettings final : public engine::Asset {
public:
    static void Describe(engine::Type<ChapterSettings>& type);
    /// Refuses a chapter in which some stage would have no rival.
    void OnLoaded() override;

    std::string chapterDebugName;
    std::string localizationKey;
    int chapterNumber = 0;
    std::shared_ptr<engine::Sprite> chapterBadge;
    engine::Color chapterBadgeColor;
    std::shared_ptr<engine::Sprite> iconFrameCommon;
    std::shared_ptr<engine::Sprite> iconFrameCommonUndefined;
    std::shared_ptr<engine::Sprite> iconFrameBoss;
    int totalStages = 0;
    std::vector<std::shared_ptr<Bot>> poolForRandom;
    std::vector<ConfiguredStage> configuredStages;
    /// The stages never run out, whatever `totalStages` says.
    bool isInfinity = false;

    std::shared_ptr<engine::Sprite> GetFrame(bool isBoss, bool isAhead) const;
    /// Null for a stage that draws from the pool.
    const ConfiguredStage* FindConfiguredStage(int stage) const;
    int PoolSize() const { return static_cast<int>(poolForRandom.size()); }
};
