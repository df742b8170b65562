#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

enum class Target { Own_Deck, Rival_Deck };

/// Puts copies of the listed cards into a deck, if the caster played a card of `cardType` this round.
class GenerateCardWithCombination final : public CardEffect {
public:
    static void Describe(engine::Type<GenerateCardWithCombination>& type);

    Target target = Target::Own_Deck;
    CardList cardsToGenerate;
    CardType cardType = CardType::HypeOnly;
    bool shuffleDeck = true;

    bool IsDeck() const { return target == Target::Own_Deck || target == Target::Rival_Deck; }
    bool NeedsItsCard() const override { return false; }

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;
};
