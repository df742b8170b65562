/*
 * Registers the authored fields of a performer's place on the court. `_transform` is required
 * because `Position()` and `Rotation()` dereference it without a test, and the idle tempo has a
 * floor of 0.
 */
#include "match/Actor/Spawning/ActorBuilderData.h"

#include "engine/scene/Template.h"

void ActorBuilderData::Describe(engine::Type<ActorBuilderData>& type) {
    type.Field("_actorKey", &ActorBuilderData::_actorKey);
    type.Field("_isPlayerActor", &ActorBuilderData::_isPlayerActor);
    type.Field("_isRivalActor", &ActorBuilderData::_isRivalActor);
    type.Field("_overrideBaseCharacter", &ActorBuilderData::_overrideBaseCharacter);
    type.Field("_transform", &ActorBuilderData::_transform).Required();
    type.Field("_layer", &ActorBuilderData::_layer);
    type.Field("_idleTempo", &ActorBuilderData::_idleTempo).Min(0);
}
