#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

/// Moves the two spawn points to the layout that suits the screen's shape.
class GameplayActorSpawnPosition final : public engine::Behaviour {
public:
    struct ActorPositionByRatio {
        std::string _name;
        engine::Ref<engine::Object> playerTransform;
        engine::Ref<engine::Object> rivalTransform;
        /// Width over height.
        float aspectRatio = 0;

        static void Describe(engine::Type<ActorPositionByRatio>& type);
    };

    std::vector<ActorPositionByRatio> actorPositionsByRatio;
    engine::Ref<engine::Object> playerTransform;
    engine::Ref<engine::Object> rivalTransform;

    static void Describe(engine::Type<GameplayActorSpawnPosition>& type);

    /// Takes the nearest layout; of two as near, the earlier.
    void ApplyPositionBasedOnAspect(float currentAspectRatio);

private:
    void OnCreate() override;
};
