/*
 * Puts the chosen character's face on the body in the menu whenever the `ChangedCharacter` event
 * arrives. It looks the body up each time instead of keeping it, since the menu replaces bodies.
 */
#include "match/Actor/Menu/MenuFacialAnimationController.h"

#include <algorithm>

#include "core/Events/GameEvents.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "match/Actor/Animation/AnimatorData.h"
#include "match/Actor/Menu/MenuActor.h"
#include "match/Characters/PlayableCharacter.h"

void MenuFacialAnimationController::Describe(engine::Type<MenuFacialAnimationController>& type) {
    type.Field("_emptyFacial", &MenuFacialAnimationController::_emptyFacial).Required();
}

void MenuFacialAnimationController::OnEnable() {
    Listen(GameEvents::ChangedCharacter, &MenuFacialAnimationController::ChangeFacialAnimation);
}

void MenuFacialAnimationController::ChangeFacialAnimation(const std::shared_ptr<PlayableCharacter>& character) {
    // The body that the menu has just replaced is still there until the frame ends.
    const auto actors = engine::Scenes::FindAll<MenuActor>();
    const auto actor = std::ranges::find_if(actors, [](const auto& found) { return !found->Owner().IsDoomed(); });
    // With no living body or no character there is nothing to change.
    if (actor == actors.end() || !character) return;

    // The `AnimatorData` is temporary, but its constructor has already given the new graph to the
    // animator. A character without a facial clip gets the placeholder.
    AnimatorData((*actor)->Owner().Require<engine::Animator>())
        .ChangeAnimation(_emptyFacial->Name(), character->facialAnimation);
}
