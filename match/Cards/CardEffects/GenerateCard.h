/*
 * Declares an effect that is set up through its described fields and keeps no state between runs,
 * so each run generates the cards again.
 */
#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// Puts copies of the listed cards into a pile.
class GenerateCard final : public CardEffect {
public:
    static void Describe(engine::Type<GenerateCard>& type);

    CardList cardsToGenerate;
    CardSourceOrTarget target = CardSourceOrTarget::Own_Hand;
    bool shuffleDeck = true;

    // True for either side's deck, false for hands and discard piles.
    bool IsDeck() const { return target == CardSourceOrTarget::Own_Deck || target == CardSourceOrTarget::Rival_Deck; }
    bool NeedsItsCard() const override { return false; }

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;
};
