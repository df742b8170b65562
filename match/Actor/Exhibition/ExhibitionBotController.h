#pragma once

#include "match/Actor/Exhibition/ExhibitionActorController.h"

/// The rival's performer, which also plays the rival's cards: each frame the first in its hand that it can afford.
class ExhibitionBotController final : public ExhibitionActorController {
private:
    void OnCreate() override { playerType = PlayerType::Rival; }
    void OnEnable() override;
    void OnFrame() override;
    void OnPlayTrick(float animLength) override;
};
