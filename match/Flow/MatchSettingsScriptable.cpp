/*
 * Ties the fields of the match rules to the names that data uses, and checks the rules that depend
 * on more than one field. Describe covers the limits of single numbers; OnLoaded covers the
 * pairings that no single limit can express.
 */
#include "match/Flow/MatchSettingsScriptable.h"

#include <stdexcept>

#include "match/Campaign/Bot.h"
#include "match/Cards/CardEffects/CardEffect.h"
#include "match/Cards/DeckScriptable.h"

void MatchSettingsScriptable::Describe(engine::Type<MatchSettingsScriptable>& type) {
    using Self = MatchSettingsScriptable;
    type.Field("victoryCondition", &Self::victoryCondition);
    // At least one round, so that a match has something to play. The other minimums here are 0,
    // which allows no cards, no energy and no pause.
    type.Field("maxRounds", &Self::maxRounds).Min(1);
    type.Field("roundPriority", &Self::roundPriority);
    type.Field("enableRoundTimer", &Self::enableRoundTimer);
    type.Field("timerSeconds", &Self::timerSeconds).Min(0);
    type.Field("timeFirstRound", &Self::timeFirstRound);
    type.Field("startingPlayer", &Self::startingPlayer);
    type.Field("enableRoundNotPlayedEffect", &Self::enableRoundNotPlayedEffect);
    type.Field("RoundNotPlayedEffect", &Self::RoundNotPlayedEffect);
    type.Field("roundEndInterval", &Self::roundEndInterval).Min(0);
    type.Field("cardDrawType", &Self::cardDrawType);
    type.Field("initialCardDraw", &Self::initialCardDraw).Min(0);
    type.Field("cardsPerRound", &Self::cardsPerRound).Min(0);
    type.Field("fillTo", &Self::fillTo).Min(0);
    type.Field("shufflePlayerDeck", &Self::shufflePlayerDeck);
    type.Field("useSpecificPlayerDeck", &Self::useSpecificPlayerDeck);
    type.Field("playerDeck", &Self::playerDeck);
    type.Field("bot", &Self::bot);
    type.Field("startingEnergy", &Self::startingEnergy).Min(0);
    // It has no minimum, unlike startingEnergy, so a negative step passes this description.
    type.Field("additionalEnergyPerRound", &Self::additionalEnergyPerRound);
    type.Field("hideEnergy", &Self::hideEnergy);
}

// Throws on a bad pairing. A playerDeck without the flag passes, and so does a missing
// RoundNotPlayedEffect.
void MatchSettingsScriptable::OnLoaded() {
    if (useSpecificPlayerDeck && !playerDeck) throw std::invalid_argument("useSpecificPlayerDeck needs a playerDeck");
    // The effect is checked even while enableRoundNotPlayedEffect is off.
    if (RoundNotPlayedEffect && RoundNotPlayedEffect->NeedsItsCard()) {
        throw std::invalid_argument("RoundNotPlayedEffect runs with no card, but this effect needs one");
    }
}
