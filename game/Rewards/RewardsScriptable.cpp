/*
 * Makes the gold per match a described field with a minimum of 0.
 */
#include "game/Rewards/RewardsScriptable.h"

#include "engine/data/Type.h"

void RewardsScriptable::Describe(engine::Type<RewardsScriptable>& type) {
    type.Field("_goldPerMatch", &RewardsScriptable::_goldPerMatch).Min(0);
}
