/*
 * Declares the end-of-match panel, which hands its three object lists to the switch it inherits
 * from ResultPanel.
 */
#pragma once

#include "match/UI/Results/ResultPanel.h"

/// Shows who won the match.
class UIGameplayEndGame final : public ResultPanel {
public:
    Objects VictoryGameObjects;
    Objects DrawGameObjects;
    Objects DefeatGameObjects;

    static void Describe(engine::Type<UIGameplayEndGame>& type);

private:
    void OnStart() override;
};
