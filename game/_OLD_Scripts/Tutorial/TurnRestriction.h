#pragma once

#include "engine/data/Type.h"
#include "match/Cards/CardList.h"

enum class TutorialRestrictions {
    NoRestrictions,
    AllValidCards,  ///< no affordable card is left in the hand
    CardFromList,
    AllFromList,
};

// Not called by the game; kept on purpose.
/// What the tutorial wants the player to have placed in one round.
struct TurnRestriction {
    TutorialRestrictions restrictionType = TutorialRestrictions::NoRestrictions;
    CardList filtersList;

    static void Describe(engine::Type<TurnRestriction>& type);
    /// In the match that is being played.
    bool IsMet() const;
};
