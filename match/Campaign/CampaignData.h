#pragma once

#include <map>
#include <vector>

#include "core/DataManagement/IData.h"

template <class T>
class JsonMembers;

/// The saved record of the campaign.
class CampaignData final : public IUserData {
public:
    static void DescribeJson(JsonMembers<CampaignData>& json);

    /// The matches won, which is also the number of the current stage counted across all chapters.
    int FinishedMatches = 0;
    int CurrentChapter = 0;
    int CurrentStage = 0;
    int WinStreak = 0;
    bool ShowedPromotionPopup = false;
    /// By chapter, the position in its pool of each stage's rival.
    std::map<int, std::vector<int>> SortedBots;
    /// Kept in the record; nothing uses it.
    std::map<int, std::vector<int>> RandomBotDeck;
};
