#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "match/Actor/Spawning/ActorData.h"

namespace engine {
class Template;
}

/// Makes performers' bodies.
class ActorController {
public:
    /// The lowest layer of the mask, or -1 when it is empty.
    static int GetLayerValue(engine::LayerMask actorLayer);
    /// Moves the root, and whatever below it shares its layer.
    static void ReplaceSameLayer(int newLayer, engine::Object& root);

    /// Without a parent the body stands at the origin.
    static engine::Object& CreateBaseCharacter(std::string name, const std::shared_ptr<engine::Template>& baseActor,
                                               engine::LayerMask layer, engine::Object* instantiableRoot);
    /// Gives `actor` its body, places that in the world and raises `GameEvents::LoadActor`.
    static void CreateActor(const std::string& actorKey, const std::shared_ptr<engine::Template>& body,
                            const std::shared_ptr<ActorData>& actor, engine::Object* instantiateRoot,
                            std::optional<engine::Vec3> position = {}, std::optional<engine::Quat> rotation = {});
};
