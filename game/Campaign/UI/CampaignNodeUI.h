/*
 * Declares the node that shows one stage, whose look is set by `Setup` and which can carry a
 * shield.
 */
#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "game/Campaign/UI/CampaignNodeModel.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class CampaignChapterShield;

/// A stage's rival in its frame.
class CampaignNodeUI final : public engine::Behaviour {
public:
    using EnemyState = _Project::Screens::Campaign::EnemyState;

    static void Describe(engine::Type<CampaignNodeUI>& type);

    /// Without `enemySprite` only the frame shows.
    void Setup(std::shared_ptr<engine::Sprite> enemySprite, std::shared_ptr<engine::Sprite> frameSprite,
               EnemyState state);
    void AddShield(CampaignChapterShield& shield);

private:
    // Applied to all three axes; stages that are not current use 1.
    float _currentEnemyScale = 1.1f;
    engine::Ref<engine::Image> _enemyImage;
    engine::Ref<engine::Image> _frameImage;
    // Active only while the stage is the current one.
    engine::Ref<engine::Object> _currentEnemyVfx;
    // Becomes the parent of the shield, which sits at its origin.
    engine::Ref<engine::Object> _shieldPosition;
    // Replaces the image's colour once the stage is defeated.
    engine::Color _disabledEnemyColor;
    engine::Color _disabledFrameColor;
};
