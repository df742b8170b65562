/*
 * Dresses one node of the path for its stage's state and gives a chapter's shield its place on it.
 */
#include "game/Campaign/UI/CampaignNodeUI.h"

#include "engine/ui/drawing/Image.h"
#include "game/Campaign/UI/CampaignChapterShield.h"

void CampaignNodeUI::Describe(engine::Type<CampaignNodeUI>& type) {
    type.Field("_currentEnemyScale", &CampaignNodeUI::_currentEnemyScale);
    type.Field("_enemyImage", &CampaignNodeUI::_enemyImage).Required();
    type.Field("_frameImage", &CampaignNodeUI::_frameImage).Required();
    type.Field("_currentEnemyVfx", &CampaignNodeUI::_currentEnemyVfx).Required();
    type.Field("_shieldPosition", &CampaignNodeUI::_shieldPosition).Required();
    type.Field("_disabledEnemyColor", &CampaignNodeUI::_disabledEnemyColor);
    type.Field("_disabledFrameColor", &CampaignNodeUI::_disabledFrameColor);
}

void CampaignNodeUI::Setup(std::shared_ptr<engine::Sprite> enemySprite, std::shared_ptr<engine::Sprite> frameSprite,
                           EnemyState state) {
    // Tested before the move below, which leaves `enemySprite` null.
    _enemyImage->Owner().SetActive(enemySprite != nullptr);
    _enemyImage->sprite = std::move(enemySprite);
    _frameImage->sprite = std::move(frameSprite);

    const bool isCurrent = state == EnemyState::Current;
    _currentEnemyVfx->SetActive(isCurrent);
    // Written for every state, so a node that is no longer current returns to a scale of 1.
    Owner().scale = engine::Vec3(isCurrent ? _currentEnemyScale : 1);
    Owner().SetLocalPosition(engine::Vec3(0));

    // Only a defeated stage recolours its images; in the other states they keep the colours they
    // have.
    if (state == EnemyState::Defeated) {
        _enemyImage->color = _disabledEnemyColor;
        _frameImage->color = _disabledFrameColor;
    }
}

void CampaignNodeUI::AddShield(CampaignChapterShield& shield) {
    // The parent comes first, since the zero position is meant relative to it.
    shield.Owner().SetParent(_shieldPosition.Get());
    shield.Owner().SetLocalPosition(engine::Vec3(0));
}
