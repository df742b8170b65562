/*
 * Decides whether the player's current turn satisfies a tutorial rule, by comparing the rule's
 * card list with the cards placed this turn, or the hand with the energy left.
 */
#include "game/_OLD_Scripts/Tutorial/TurnRestriction.h"

#include <algorithm>

#include "match/Cards/CardKind.h"
#include "match/Cards/CardsManager.h"
#include "match/Flow/MatchManager.h"

namespace {

bool IsOnBoard(const CardPtr& kind) {
    return ContainsKind(CardsManager::Instance->PlayerTurnResolution(), kind);
}

// A card that costs exactly the remaining energy still counts as affordable.
bool IsAffordable(const CardPtr& card) {
    return card->energyCost() <= MatchManager::Instance->PlayerEnergy();
}

}  // namespace

void TurnRestriction::Describe(engine::Type<TurnRestriction>& type) {
    type.Field("restrictionType", &TurnRestriction::restrictionType);
    type.Field("filtersList", &TurnRestriction::filtersList);
}

bool TurnRestriction::IsMet() const {
    switch (restrictionType) {
        // An empty list counts as met here, but as not met for CardFromList below.
        case TutorialRestrictions::AllFromList: return std::ranges::all_of(filtersList, IsOnBoard);
        case TutorialRestrictions::CardFromList: return std::ranges::any_of(filtersList, IsOnBoard);
        case TutorialRestrictions::AllValidCards:
            // An empty hand also meets this rule.
            return std::ranges::none_of(CardsManager::Instance->PlayerHand(), IsAffordable);
        case TutorialRestrictions::NoRestrictions: break;
    }
    return true;
}
