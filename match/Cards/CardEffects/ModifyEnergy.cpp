/*
 * Raises or lowers the caster's energy and keeps the change that really took place for the revert.
 */
#include "match/Cards/CardEffects/ModifyEnergy.h"

#include "match/Cards/CardEffects/Side.h"

void ModifyEnergy::Describe(engine::Type<ModifyEnergy>& type) {
    type.Field("target", &ModifyEnergy::target);
    type.Field("energyToAddOrSubtract", &ModifyEnergy::energyToAddOrSubtract);
}

void ModifyEnergy::ExecuteEffect(const CardRef& /*card*/, bool isPlayer) {
    const Side caster(isPlayer);
    const bool gains = isPlayer == (target == CardEffectTarget::Self);
    _change = gains ? caster.GainEnergy(energyToAddOrSubtract) : caster.LoseEnergy(energyToAddOrSubtract);
}

void ModifyEnergy::RevertEffect(const CardRef& /*card*/, bool isPlayer) {
    // The change is signed: a loss of 2 was kept as -2, and losing -2 gives those 2 back.
    Side(isPlayer).LoseEnergy(_change);
}
