#pragma once

#include <memory>
#include <vector>

#include "engine/data/Asset.h"

class ChapterSettings;
class MatchSettingsScriptable;

/// The campaign's chapters, and the rules of every match.
class CampaignSettings final : public engine::Asset {
public:
    static void Describe(engine::Type<CampaignSettings>& type);
    /// Refuses a campaign that would run out of stages.
    void OnLoaded() override;

    std::shared_ptr<MatchSettingsScriptable> MatchSettings;
    std::vector<std::shared_ptr<ChapterSettings>> Chapters;
};
