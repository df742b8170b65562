/*
 * Describes a character and its price to the engine by field name, and gives a character without
 * an ID a fresh one when it has loaded. The price has a description of its own, so the character
 * lists it as a single field.
 */
#include "match/Characters/PlayableCharacter.h"

#include "engine/animation/AnimationClip.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Template.h"
#include "match/Cards/CardScriptable.h"

void PlayableCharacter::CharacterPrice::Describe(engine::Type<CharacterPrice>& type) {
    type.Field("price", &CharacterPrice::price);
    type.Field("currency", &CharacterPrice::currency);
}

void PlayableCharacter::Describe(engine::Type<PlayableCharacter>& type) {
    type.Field("_id", &PlayableCharacter::_id);
    type.Field("actorKey", &PlayableCharacter::actorKey);
    type.Field("actorName", &PlayableCharacter::actorName);
    type.Field("actorPrefab", &PlayableCharacter::actorPrefab);
    type.Field("actorRootBone", &PlayableCharacter::actorRootBone);
    type.Field("unlockedByDefault", &PlayableCharacter::unlockedByDefault);
    type.Field("characterPrice", &PlayableCharacter::characterPrice);
    type.Field("actorCard", &PlayableCharacter::actorCard);
    type.Field("facialAnimation", &PlayableCharacter::facialAnimation);
    type.Field("gameplayHeaderIcon", &PlayableCharacter::gameplayHeaderIcon);
    type.Field("characterSelectionIcon", &PlayableCharacter::characterSelectionIcon);
    type.Field("fullBodyRender", &PlayableCharacter::fullBodyRender);
}

void PlayableCharacter::OnLoaded() {
    // An authored ID is never overwritten, because saved records look the character up by it.
    if (_id.empty()) _id = engine::Guid::New().ToString();
}
