/*
 * Turns a template into a performer's body and hands it to the game. `CreateActor` has
 * `CreateBaseCharacter` instantiate, name and layer the body, then records it in the `ActorData`,
 * places it and raises the event.
 */
#include "match/Actor/Spawning/ActorController.h"

#include <bit>

#include "core/Events/GameEvents.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"

using engine::Object;

int ActorController::GetLayerValue(engine::LayerMask actorLayer) {
    // The index of the lowest set bit is the layer, so bits 0b0110 give 1. Zero is tested first
    // because `countr_zero` would return the full bit width for it.
    return actorLayer.bits == 0 ? -1 : std::countr_zero(actorLayer.bits);
}

void ActorController::ReplaceSameLayer(int newLayer, Object& root) {
    // The former layer is captured before the walk. Read during it, `root.layer` could already be
    // the new one, and the children would no longer match.
    root.Visit(engine::Include::Inactive, [newLayer, formerLayer = root.layer](Object& object) {
        if (object.layer == formerLayer) object.layer = newLayer;
    });
}

Object& ActorController::CreateBaseCharacter(std::string name, const std::shared_ptr<engine::Template>& baseActor,
                                             engine::LayerMask layer, Object* instantiableRoot) {
    Object& body = engine::Instantiate(baseActor, instantiableRoot);
    body.SetName(std::move(name));
    if (!instantiableRoot) {
        body.position = engine::Vec3(0);
        body.rotation = engine::kNoRotation;
    }
    if (const int value = GetLayerValue(layer); value != -1) ReplaceSameLayer(value, body);
    return body;
}

void ActorController::CreateActor(const std::string& /*actorKey*/, const std::shared_ptr<engine::Template>& body,
                                  const std::shared_ptr<ActorData>& actor, Object* instantiateRoot,
                                  std::optional<engine::Vec3> position, std::optional<engine::Quat> rotation) {
    Object& instance = CreateBaseCharacter(actor->Name, body, actor->Layer, instantiateRoot);
    actor->Instance = &instance;
    actor->Animator = instance.Get<engine::Animator>();
    if (position) instance.SetWorldPosition(*position);
    if (rotation) instance.SetWorldRotation(*rotation);
    // Raised last, so that listeners find the instance, its animator and its place already set.
    GameEvents::LoadActor.Raise(actor);
}
