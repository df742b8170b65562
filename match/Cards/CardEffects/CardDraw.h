#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

enum class CardDrawConditions { PlayedAlone, DiscardEmpty, HandEmpty };

/// Draws cards from a pile into the caster's hand.
class CardDraw final : public CardEffect {
public:
    static void Describe(engine::Type<CardDraw>& type);

    int cardsToDraw = 0;
    /// The caster's own hand gives nothing.
    CardSourceOrTarget drawFrom = CardSourceOrTarget::Own_Hand;
    bool drawRandomly = false;
    bool conditionalDraw = false;
    CardDrawConditions drawIf = CardDrawConditions::PlayedAlone;
    /// Limits a random draw to cards of `type`.
    bool useType = false;
    CardType type = CardType::HypeOnly;
    /// Modifies each card drawn. A random draw then passes over the cards on which that would not show.
    bool applyEffectOnDraw = false;
    int afterDrawEffectAmount = 0;
    CardModifyType effectType = CardModifyType::Buff;
    CardVariableAttributes attribute = CardVariableAttributes::Score;

    bool NeedsItsCard() const override { return false; }

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;

    bool CheckDrawConditions(bool isPlayer) const;
    /// The cards that a random draw may take, shuffled as far as it will reach.
    CardList ShuffledCandidates(CardList cards) const;
    template <bool isPlayer>
    void RevertCardDraw();
};
