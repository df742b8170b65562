/*
 * Numbers a dot and pins it at its fraction of the bar's width.
 */
#include "game/Campaign/UI/EnemyBarDot.h"

#include "engine/text/Label.h"

namespace _Project::Screens::Campaign {

void EnemyBarDot::Describe(engine::Type<EnemyBarDot>& type) {
    type.Field("_state", &EnemyBarDot::_state);
    type.Field("_isBoss", &EnemyBarDot::_isBoss);
    type.Field("_idText", &EnemyBarDot::_idText).Required();
}

void EnemyBarDot::Initialize(int enemyId, float horizontalPercentage) {
    _enemyId = enemyId;
    _horizontalPercentage = horizontalPercentage;
    _idText->SetText(std::to_string(enemyId + 1));
    // The place lies wholly in the anchor, with no offset, so a dot at 0.25 stays a quarter of the
    // way along at any width.
    Owner().SetAnchor({horizontalPercentage, 0.5f});
    Owner().SetAnchoredPosition({0, 0});
}

}  // namespace _Project::Screens::Campaign
