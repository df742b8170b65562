/*
 * Makes both deck-building limits known to the engine's type description under their own names.
 */
#include "match/Cards/DecksConfigScriptable.h"

void DecksConfigScriptable::Describe(engine::Type<DecksConfigScriptable>& type) {
    type.Field("maxDeckCount", &DecksConfigScriptable::maxDeckCount);
    type.Field("unlockedDeckSlots", &DecksConfigScriptable::unlockedDeckSlots);
}
