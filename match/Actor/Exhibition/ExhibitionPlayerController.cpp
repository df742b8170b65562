/*
 * Performs the player's tricks as `PlayTrick` events arrive, and announces the length of each as
 * it starts.
 */
#include "match/Actor/Exhibition/ExhibitionPlayerController.h"

void ExhibitionPlayerController::OnEnable() {
    ExhibitionActorController::OnEnable();
    Listen(GameEvents::PlayTrick, &ExhibitionPlayerController::OnCardPlayed);
}

void ExhibitionPlayerController::OnPlayTrick(float animLength) {
    GameEvents::ActorAnimationStarted.Raise(animLength, PlayerType::Player);
}
