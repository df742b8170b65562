/*
 * On creation, picks the authored layout whose aspect ratio is closest to the screen's and copies
 * its two world positions onto the player's and the rival's spawn points. Rotations are left
 * alone. A later change of the screen's shape has no effect here unless
 * `ApplyPositionBasedOnAspect` is called again.
 */
#include "match/Actor/Spawning/GameplayActorSpawnPosition.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"

void GameplayActorSpawnPosition::ActorPositionByRatio::Describe(engine::Type<ActorPositionByRatio>& type) {
    type.Field("_name", &ActorPositionByRatio::_name);
    type.Field("playerTransform", &ActorPositionByRatio::playerTransform).Required();
    type.Field("rivalTransform", &ActorPositionByRatio::rivalTransform).Required();
    type.Field("aspectRatio", &ActorPositionByRatio::aspectRatio).Min(0);
}

void GameplayActorSpawnPosition::Describe(engine::Type<GameplayActorSpawnPosition>& type) {
    type.Field("actorPositionsByRatio", &GameplayActorSpawnPosition::actorPositionsByRatio);
    type.Field("playerTransform", &GameplayActorSpawnPosition::playerTransform).Required();
    type.Field("rivalTransform", &GameplayActorSpawnPosition::rivalTransform).Required();
}

// Every camera has the screen's shape, and none is enabled yet while a scene's components are being created.
void GameplayActorSpawnPosition::OnCreate() {
    ApplyPositionBasedOnAspect(engine::Screen::Aspect());
}

void GameplayActorSpawnPosition::ApplyPositionBasedOnAspect(float currentAspectRatio) {
    // With layouts for 1.33 and 1.78, a screen of 1.6 is 0.27 and 0.18 away, so the second is
    // taken.
    const auto nearest = std::ranges::min_element(actorPositionsByRatio, {}, [=](const ActorPositionByRatio& layout) {
        return std::abs(layout.aspectRatio - currentAspectRatio);
    });
    // Without layouts the spawn points stay where they are.
    if (nearest == actorPositionsByRatio.end()) return;
    playerTransform->SetWorldPosition(nearest->playerTransform->WorldPosition());
    rivalTransform->SetWorldPosition(nearest->rivalTransform->WorldPosition());
}
