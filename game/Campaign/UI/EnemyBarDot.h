#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Campaign/UI/CampaignNodeModel.h"

namespace engine {
class Label;
}

namespace _Project::Screens::Campaign {

/// A stage's numbered dot on the progress bar. Each of its looks is a template of its own.
class EnemyBarDot final : public engine::Behaviour {
public:
    static void Describe(engine::Type<EnemyBarDot>& type);

    void Initialize(int enemyId, float horizontalPercentage);

    // Not called by the game; kept on purpose.
    int EnemyId() const { return _enemyId; }
    EnemyState State() const { return _state; }
    bool IsBoss() const { return _isBoss; }
    // Not called by the game; kept on purpose.
    float HorizontalPercentage() const { return _horizontalPercentage; }

private:
    EnemyState _state = EnemyState::Undefeated;
    bool _isBoss = false;
    engine::Ref<engine::Label> _idText;
    int _enemyId = 0;
    float _horizontalPercentage = 0;
};

}  // namespace _Project::Screens::Campaign
