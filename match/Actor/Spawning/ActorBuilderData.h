#pragma once

#include <memory>
#include <string>

#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"

namespace engine {
class Template;
}

/// A place on the court for one performer.
class ActorBuilderData {
public:
    static void Describe(engine::Type<ActorBuilderData>& type);

    /// The name that the body gets.
    const std::string& ActorKey() const { return _actorKey; }
    bool IsPlayerActor() const { return _isPlayerActor; }
    bool IsRivalActor() const { return _isRivalActor; }
    const std::shared_ptr<engine::Template>& OverrideBaseCharacer() const { return _overrideBaseCharacter; }
    engine::Vec3 Position() const { return _transform->WorldPosition(); }
    engine::Quat Rotation() const { return _transform->WorldRotation(); }
    engine::LayerMask Layer() const { return _layer; }
    /// How fast the body plays its idle clip. Different tempos keep two waiting performers out of step.
    float IdleTempo() const { return _idleTempo; }

private:
    std::string _actorKey;
    bool _isPlayerActor = false;
    bool _isRivalActor = false;
    std::shared_ptr<engine::Template> _overrideBaseCharacter;
    engine::Ref<engine::Object> _transform;
    engine::LayerMask _layer;
    float _idleTempo = 1;
};
