#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// This card gains hype for each `HypeOnly` card in the opponent's hand.
class CheckRivalHandAndAddHype final : public CardEffect {
public:
    static void Describe(engine::Type<CheckRivalHandAndAddHype>& type);

    /// Counts the cards of every type.
    bool allCardsType = false;
    int hypeAdded = 0;

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;
    void RevertEffect(const CardRef& card, bool isPlayer) override;

    int _buff = 0;
};
