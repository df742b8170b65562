#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// Modifies one random card by the number of cards that the caster played this round.
class ModifyCardByCardsPlayed final : public CardEffect {
public:
    static void Describe(engine::Type<ModifyCardByCardsPlayed>& type);

    // Which played cards count
    bool filterPlayedByType = false;
    CardType playedCardsType = CardType::HypeOnly;
    int perCardValue = 1;
    bool countSelf = true;
    // Which card is modified, and how
    CardModifyType effectType = CardModifyType::Buff;
    CardVariableAttributes attribute = CardVariableAttributes::Score;
    bool searchHand = false;
    bool searchDeck = false;
    bool searchDiscard = false;
    bool filterAffectedByType = false;
    CardType affectedType = CardType::HypeOnly;

    bool NeedsItsCard() const override { return false; }

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;

    CardPtr PickTarget(PlayerType side) const;
};
