#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}

class RewardsScriptable;

/// On the end panel: pays for a win, and shows the rounds that each side won.
///
/// Let the end-of-match state show it with no delay. The campaign's save is then still on its way, and reaches the disk
/// together with the reward.
class EndGameController final : public engine::Behaviour {
public:
    static void Describe(engine::Type<EndGameController>& type);

    /// Pays once a match, however often it is called.
    void ClaimReward();
    void SetFinalScoresEvent();

private:
    void OnEnable() override;

    std::shared_ptr<RewardsScriptable> _rewards;
    engine::Ref<engine::Label> _rewardTxt;
    engine::Ref<engine::Label> _winPlayerResult;
    engine::Ref<engine::Label> _winRivalResult;
    engine::Ref<engine::Label> _losePlayerResult;
    engine::Ref<engine::Label> _loseRivalResult;
    engine::Ref<engine::Label> _drawPlayerResult;
    engine::Ref<engine::Label> _drawRivalResult;
    bool _isRewardClaimed = false;
};
