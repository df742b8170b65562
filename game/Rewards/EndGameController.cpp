/*
 * Pays the player for a win when the panel is enabled, and fills in the score labels whatever the
 * result. The amount comes from `_rewards` and goes out through `Transaction::Award`, while the
 * scores are read from `MatchManager`, which must therefore exist and know the winner by then.
 */
#include "game/Rewards/EndGameController.h"

#include <utility>

#include "engine/text/Label.h"
#include "game/Rewards/RewardsScriptable.h"
#include "game/SaveData/Transaction.h"
#include "game/SaveData/UserProfileData.h"
#include "match/Flow/MatchManager.h"

void EndGameController::Describe(engine::Type<EndGameController>& type) {
    type.Field("_rewards", &EndGameController::_rewards).Required();
    type.Field("_rewardTxt", &EndGameController::_rewardTxt).Required();
    type.Field("_winPlayerResult", &EndGameController::_winPlayerResult).Required();
    type.Field("_winRivalResult", &EndGameController::_winRivalResult).Required();
    type.Field("_losePlayerResult", &EndGameController::_losePlayerResult).Required();
    type.Field("_loseRivalResult", &EndGameController::_loseRivalResult).Required();
    type.Field("_drawPlayerResult", &EndGameController::_drawPlayerResult).Required();
    type.Field("_drawRivalResult", &EndGameController::_drawRivalResult).Required();
}

void EndGameController::OnEnable() {
    if (MatchManager::Instance->Winner() == MatchWinner::Player) {
        ClaimReward();
        // Set on every showing after a win, even when `ClaimReward` has already paid; after any
        // other result the label keeps its text.
        _rewardTxt->SetText(std::to_string(_rewards->GoldPerMatch()));
    }
    SetFinalScoresEvent();
}

void EndGameController::ClaimReward() {
    // The flag goes up before the payment and is not lowered again, so one component pays once.
    if (std::exchange(_isRewardClaimed, true)) return;
    const int coins = _rewards->GoldPerMatch();
    Transaction::Award(CurrencyType::SC, coins,
                       [coins](UserProfileData& profile, UserDeckBuildData&) { profile.lastRewardValue = coins; });
}

void EndGameController::SetFinalScoresEvent() {
    const MatchManager& match = *MatchManager::Instance;
    // The win, lose and draw labels all get the same number, so it does not matter which of them
    // is visible.
    for (const auto& label : {_winPlayerResult, _losePlayerResult, _drawPlayerResult}) {
        label->SetText(std::to_string(match.PlayerRoundsWon()));
    }
    for (const auto& label : {_winRivalResult, _loseRivalResult, _drawRivalResult}) {
        label->SetText(std::to_string(match.RivalRoundsWon()));
    }
}
