#pragma once

#include "match/UI/Results/ResultPanel.h"

/// Shows who took the round, then lets the match move on. Each showing ends one round.
class UITurnResult final : public ResultPanel {
public:
    Objects victoryGameObjects;
    Objects drawGameObjects;
    Objects defeatGameObjects;
    float showToHideTime = 0.5f;

    static void Describe(engine::Type<UITurnResult>& type);

    void SetupGameObjects();
    engine::Routine WaitAndEndTurn();

private:
    void OnEnable() override;
};
