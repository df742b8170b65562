/*
 * Exposes a new player's starting goods as asset fields. The character and both decks are
 * required, so allCardsDeck must be given even while unlockAllCards is off.
 */
#include "game/Startup/InitialSaveScriptable.h"

#include "match/Cards/DeckScriptable.h"
#include "match/Characters/PlayableCharacter.h"

void InitialSaveScriptable::Describe(engine::Type<InitialSaveScriptable>& type) {
    type.Field("unlockedCharacter", &InitialSaveScriptable::unlockedCharacter).Required();
    type.Field("allCardsDeck", &InitialSaveScriptable::allCardsDeck).Required();
    type.Field("unlockAllCards", &InitialSaveScriptable::unlockAllCards);
    type.Field("initialDeck", &InitialSaveScriptable::initialDeck).Required();
    type.Field("initialCoins", &InitialSaveScriptable::initialCoins).Min(0);
}
