/*
 * Fixes the base performer to the player's side, and adds its own source of tricks and its own
 * announcement when one starts.
 */
#pragma once

#include "match/Actor/Exhibition/ExhibitionActorController.h"

/// The player's performer.
class ExhibitionPlayerController final : public ExhibitionActorController {
public:
    /// Kept, but never played.
    Clip defaultTrick;

    void SetupDefaultTrick(Clip clip) { defaultTrick = std::move(clip); }

private:
    void OnCreate() override { playerType = PlayerType::Player; }
    void OnEnable() override;
    void OnPlayTrick(float animLength) override;
};
