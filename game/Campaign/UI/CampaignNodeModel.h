#pragma once

#include "match/Campaign/CampaignManager.h"

namespace _Project::Screens::Campaign {

enum class EnemyState { Undefeated, Current, Defeated };

/// One stage as the path shows it.
struct CampaignNodeModel {
    CampaignNodeModel(int enemyBarId, int enemyId, int currentEnemyId);

    StageSettings Stage;
    /// The position on the bar, from 0.
    int enemyBarId = 0;
    /// The stage's number across all chapters, from 0.
    int enemyId = 0;
    bool isBoss = false;
    int currentEnemyId = 0;
    /// The stage opens its chapter.
    bool isFirstFromLeague = false;

    EnemyState State() const;
};

}  // namespace _Project::Screens::Campaign
