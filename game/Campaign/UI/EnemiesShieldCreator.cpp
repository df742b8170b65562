/*
 * Dresses a dot of the progress bar with the stage's rival, taking the icon and frame from the
 * stage's bot and chapter. The dot must exist already, because the node becomes its child and
 * takes over its state.
 */
#include "game/Campaign/UI/EnemiesShieldCreator.h"

#include "engine/scene/Template.h"
#include "game/Campaign/UI/CampaignChapterShield.h"
#include "game/Campaign/UI/CampaignNodeUI.h"
#include "game/Campaign/UI/EnemyBarDot.h"

namespace _Project::Screens::Campaign {

void EnemiesShieldCreator::Describe(engine::Type<EnemiesShieldCreator>& type) {
    type.Field("_commonEnemyPrefab", &EnemiesShieldCreator::_commonEnemyPrefab).Required();
    type.Field("_bossEnemyPrefab", &EnemiesShieldCreator::_bossEnemyPrefab).Required();
    type.Field("_leagueShield", &EnemiesShieldCreator::_leagueShield).Required();
}

CampaignNodeUI& EnemiesShieldCreator::CreateEnemyShield(const CampaignNodeModel& model, EnemyBarDot& dot) {
    auto& node =
        engine::Instantiate<CampaignNodeUI>(model.isBoss ? _bossEnemyPrefab : _commonEnemyPrefab, &dot.Owner());
    // Only an undefeated stage counts as ahead; the flag picks both the icon and the frame, so the
    // two always agree.
    const bool isAhead = dot.State() == EnemyState::Undefeated;
    node.Setup(model.Stage.Bot->GetIcon(model.isBoss, isAhead), model.Stage.Chapter->GetFrame(model.isBoss, isAhead),
               dot.State());
    if (model.isFirstFromLeague) node.AddShield(CreateLeagueShield(model));
    return node;
}

// The shield is created under this object, not under the dot, and the node is then handed a
// reference to it.
CampaignChapterShield& EnemiesShieldCreator::CreateLeagueShield(const CampaignNodeModel& model) {
    auto& shield = engine::Instantiate<CampaignChapterShield>(_leagueShield, &Owner());
    shield.SetInfo(*model.Stage.Chapter);
    return shield;
}

}  // namespace _Project::Screens::Campaign
