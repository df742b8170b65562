#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

enum class CardReturnConditions { AlwaysReturn, PlayedAlone, PlayedTogether, PlayedAlongType, HandEmpty };

/// Once this card has scored, it goes back to the caster's hand, or a discarded card does.
class ReturnCard final : public CardEffect {
public:
    static void Describe(engine::Type<ReturnCard>& type);

    CardReturnConditions returnCondition = CardReturnConditions::AlwaysReturn;
    /// Returns a random discarded card of `cardType` instead, cheaper by `buffAmount`.
    bool returnOtherCard = false;
    CardType cardType = CardType::HypeOnly;
    /// What `PlayedAlongType` asks for.
    CardType type = CardType::HypeOnly;
    int buffAmount = 1;

    // Not called by the game; kept on purpose.
    bool ShowTypeConditions() const { return returnCondition == CardReturnConditions::PlayedAlongType; }

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;

    static bool IsInTurnResolution(const CardRef& card, bool isPlayer);
    bool CheckConditions(const CardRef& card, bool isPlayer) const;
    CardPtr GetCardToReturn(const CardList& cards) const;
};
