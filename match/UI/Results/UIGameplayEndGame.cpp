/*
 * Picks the look of the final panel in OnStart, from the winner MatchManager reports at that
 * moment, so the result must be settled before the panel starts.
 */
#include "match/UI/Results/UIGameplayEndGame.h"

#include "match/Flow/MatchManager.h"

void UIGameplayEndGame::Describe(engine::Type<UIGameplayEndGame>& type) {
    type.Field("VictoryGameObjects", &UIGameplayEndGame::VictoryGameObjects);
    type.Field("DrawGameObjects", &UIGameplayEndGame::DrawGameObjects);
    type.Field("DefeatGameObjects", &UIGameplayEndGame::DefeatGameObjects);
}

void UIGameplayEndGame::OnStart() {
    ShowResult(MatchManager::Instance->Winner(), VictoryGameObjects, DrawGameObjects, DefeatGameObjects);
}
