/*
 * Creates the match's actors from a list of presets, which give their place, side and tempo. The
 * bodies come from the two selected characters, or else from the presets and the base character.
 * Both ways end in `ActorController::CreateActor` for each actor, and then raise `LoadAllActors`
 * once.
 */
#include "match/Actor/Spawning/ActorBuilder.h"

#include "core/Events/GameEvents.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "match/Actor/Spawning/ActorController.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacter.h"

namespace {

void Build(const ActorBuilderData& preset, const std::shared_ptr<engine::Template>& body, engine::LayerMask layer,
           const std::string& rootBone) {
    const auto actor = std::make_shared<ActorData>();
    actor->Name = preset.ActorKey();
    actor->IsPlayerActor = preset.IsPlayerActor();
    actor->IsRivalActor = preset.IsRivalActor();
    actor->Layer = layer;
    actor->RootBone = rootBone;
    // The data is filled in first, because `CreateActor` receives it along with the body.
    ActorController::CreateActor(preset.ActorKey(), body, actor, nullptr, preset.Position(), preset.Rotation());
    // The animator isn't set in this function, so it can be tested only after `CreateActor`. A
    // tempo of 1 leaves the graph's parameter untouched.
    if (actor->Animator && preset.IdleTempo() != 1) actor->Animator->SetFloat("IdleTempo", preset.IdleTempo());
}

void Build(const ActorBuilderData& preset, const PlayableCharacter& character) {
    // A selected character brings its own body and root bone, and the preset's layer gives way to
    // "Default".
    Build(preset, character.actorPrefab, engine::LayerMask::Parse("Default"), character.actorRootBone);
}

}  // namespace

void ActorBuilder::Describe(engine::Type<ActorBuilder>& type) {
    type.Field("_buildActorOnStart", &ActorBuilder::_buildActorOnStart);
    type.Field("_instantiableRoot", &ActorBuilder::_instantiableRoot);
    type.Field("_baseCharacter", &ActorBuilder::_baseCharacter);
    type.Field("_rootBone", &ActorBuilder::_rootBone);
    type.Field("_useCharacterSelector", &ActorBuilder::_useCharacterSelector);
    type.Field("_presets", &ActorBuilder::_presets);
}

void ActorBuilder::BuildActorOnStart() {
    if (!_buildActorOnStart) return;
    const auto player = GlobalSelection::PlayerCharacter();
    const auto rival = GlobalSelection::RivalCharacter();
    // Both characters are needed. If just one is selected, the presets are built and that choice
    // has no effect on the bodies.
    if (_useCharacterSelector && player && rival) {
        BuildActorsFromSelection(*player, *rival);
    } else {
        BuildPresetActors();
    }
}

void ActorBuilder::BuildActorsFromSelection(const PlayableCharacter& player, const PlayableCharacter& rival) {
    bool isPlayerBuilt = false;
    bool isRivalBuilt = false;
    // Only the first free preset for each side is used. From player, player and rival, the first
    // and third are built. Presets for neither side are skipped.
    for (const ActorBuilderData& preset : _presets) {
        if (preset.IsPlayerActor() && !isPlayerBuilt) {
            Build(preset, player);
            isPlayerBuilt = true;
        } else if (preset.IsRivalActor() && !isRivalBuilt) {
            Build(preset, rival);
            isRivalBuilt = true;
        }
    }
    // Raised after the loop, even when no preset matched.
    GameEvents::LoadAllActors.Raise();
}

void ActorBuilder::BuildPresetActors() {
    for (const ActorBuilderData& preset : _presets) {
        // Here every preset is built, whichever side it belongs to, and its own body takes
        // precedence over the shared one.
        const auto& body = preset.OverrideBaseCharacer() ? preset.OverrideBaseCharacer() : _baseCharacter;
        Build(preset, body, preset.Layer(), _rootBone);
    }
    GameEvents::LoadAllActors.Raise();
}
