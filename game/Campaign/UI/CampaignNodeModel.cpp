/*
 * Works out what the path needs to know about one stage from its overall number.
 */
#include "game/Campaign/UI/CampaignNodeModel.h"

namespace _Project::Screens::Campaign {

CampaignNodeModel::CampaignNodeModel(int enemyBarId, int enemyId, int currentEnemyId)
    : enemyBarId(enemyBarId), enemyId(enemyId), currentEnemyId(currentEnemyId) {
    // Needs a live `CampaignManager`, which splits the overall number into chapter and stage.
    const StageIndex index = CampaignManager::Instance->GetStageIndex(enemyId);
    Stage = CampaignManager::Instance->GetStageSettings(index.chapterId, index.stageId);
    isBoss = Stage.StageType == StageType::Boss;
    isFirstFromLeague = index.stageId == 0;
}

// With 5 as the current stage, 4 is defeated and 6 undefeated.
EnemyState CampaignNodeModel::State() const {
    if (enemyId == currentEnemyId) return EnemyState::Current;
    return enemyId < currentEnemyId ? EnemyState::Defeated : EnemyState::Undefeated;
}

}  // namespace _Project::Screens::Campaign
