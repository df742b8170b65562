/*
 * Registers each concrete card effect with the engine's type registry, one call per class. Cards
 * hold their effects through pointers to the base class CardEffect, so the concrete classes have
 * to be named somewhere, and this list does that. The header of each class is included because the
 * template is instantiated with the class itself.
 */
#include "match/Cards/CardEffects/Types.h"

#include "match/Cards/CardEffects/CardDraw.h"
#include "match/Cards/CardEffects/CardDrawHighestCost.h"
#include "match/Cards/CardEffects/CheckRivalHandAndAddHype.h"
#include "match/Cards/CardEffects/CopyHighestCostCard.h"
#include "match/Cards/CardEffects/CopyRandomCard.h"
#include "match/Cards/CardEffects/DiscardAllCardsAndGiveHype.h"
#include "match/Cards/CardEffects/DiscardCard.h"
#include "match/Cards/CardEffects/DynamicCardAttributes.h"
#include "match/Cards/CardEffects/GainStaminaSpendingSpecificStamina.h"
#include "match/Cards/CardEffects/GenerateCard.h"
#include "match/Cards/CardEffects/GenerateCardWithCombination.h"
#include "match/Cards/CardEffects/IncreaseHypeScoreOfFirst.h"
#include "match/Cards/CardEffects/ModifyCardByCardsPlayed.h"
#include "match/Cards/CardEffects/ModifyCardsByType.h"
#include "match/Cards/CardEffects/ModifyEnergy.h"
#include "match/Cards/CardEffects/ModifyHandRandom.h"
#include "match/Cards/CardEffects/ModifyHypeByStamina.h"
#include "match/Cards/CardEffects/ModifyHypeScore.h"
#include "match/Cards/CardEffects/ModifyHypeScoreByType.h"
#include "match/Cards/CardEffects/ModifyHypeScoreWithCombination.h"
#include "match/Cards/CardEffects/NextCardHypeSum.h"
#include "match/Cards/CardEffects/NextCardMultipler.h"
#include "match/Cards/CardEffects/NextCardReduceStamina.h"
#include "match/Cards/CardEffects/NoHypeAddScore.h"
#include "match/Cards/CardEffects/ReduceCostSpendingSpecificStamina.h"
#include "match/Cards/CardEffects/ReduceRandomCardsCost.h"
#include "match/Cards/CardEffects/ReturnCard.h"
#include "match/Cards/CardEffects/ShuffleAndDraw.h"
#include "match/Cards/CardEffects/SwapAttributes.h"
#include "match/Cards/CardEffects/WaitForItEffect.h"

using engine::RegisterType;

// Call this before card data that names these effects is loaded. A new effect class needs its
// header among the includes and a line in this list. The calls do not use each other's results,
// and the alphabetical order only makes an entry easy to find.
void RegisterCardEffects() {
    RegisterType<CardDraw>();
    RegisterType<CardDrawHighestCost>();
    RegisterType<CheckRivalHandAndAddHype>();
    RegisterType<CopyHighestCostCard>();
    RegisterType<CopyRandomCard>();
    RegisterType<DiscardAllCardsAndGiveHype>();
    RegisterType<DiscardCard>();
    RegisterType<DynamicCardAttributes>();
    RegisterType<GainStaminaSpendingSpecificStamina>();
    RegisterType<GenerateCard>();
    RegisterType<GenerateCardWithCombination>();
    RegisterType<IncreaseHypeScoreOfFirst>();
    RegisterType<ModifyCardByCardsPlayed>();
    RegisterType<ModifyCardsByType>();
    RegisterType<ModifyEnergy>();
    RegisterType<ModifyHandRandom>();
    RegisterType<ModifyHypeByStamina>();
    RegisterType<ModifyHypeScore>();
    RegisterType<ModifyHypeScoreByType>();
    RegisterType<ModifyHypeScoreWithCombination>();
    RegisterType<NextCardHypeSum>();
    RegisterType<NextCardMultipler>();
    RegisterType<NextCardReduceStamina>();
    RegisterType<NoHypeAddScore>();
    RegisterType<ReduceCostSpendingSpecificStamina>();
    RegisterType<ReduceRandomCardsCost>();
    RegisterType<ReturnCard>();
    RegisterType<ShuffleAndDraw>();
    RegisterType<SwapAttributes>();
    RegisterType<WaitForItEffect>();
}
