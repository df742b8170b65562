/*
 * Compares the two round scores whenever it is enabled, shows the matching look, and ends the turn
 * after a delay. The look is set before the wait, so it is judged on the scores as they stand
 * before EndTurn.
 */
#include "match/UI/Results/UITurnResult.h"

#include "match/Flow/MatchManager.h"

void UITurnResult::Describe(engine::Type<UITurnResult>& type) {
    type.Field("victoryGameObjects", &UITurnResult::victoryGameObjects);
    type.Field("drawGameObjects", &UITurnResult::drawGameObjects);
    type.Field("defeatGameObjects", &UITurnResult::defeatGameObjects);
    type.Field("showToHideTime", &UITurnResult::showToHideTime).Min(0);
}

void UITurnResult::OnEnable() {
    SetupGameObjects();
    Run(WaitAndEndTurn());
}

void UITurnResult::SetupGameObjects() {
    const MatchManager& match = *MatchManager::Instance;
    ShowResult(HigherOf(match.PlayerRoundScore(), match.RivalRoundScore()), victoryGameObjects, drawGameObjects,
               defeatGameObjects);
}

engine::Routine UITurnResult::WaitAndEndTurn() {
    // Counts game time, so the turn does not end while time is stopped.
    co_await engine::GameSeconds(showToHideTime);
    MatchManager::Instance->EndTurn();
}
