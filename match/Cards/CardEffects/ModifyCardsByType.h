#pragma once

#include <vector>

#include "match/Cards/CardEffects/CardEffect.h"

/// Modifies every card of a type in the chosen zones. Until the resolution the modifier follows the caster's cards in
/// and out of those zones; then it stays where it is.
class ModifyCardsByType final : public CardEffect {
public:
    static void Describe(engine::Type<ModifyCardsByType>& type);

    CardType searchFor = CardType::HypeOnly;
    bool searchHand = false;
    bool searchDeck = false;
    bool searchDiscard = false;
    /// The board.
    bool searchResolution = false;
    int effectAmount = 0;
    CardModifyType effectType = CardModifyType::Buff;
    CardVariableAttributes attribute = CardVariableAttributes::Score;

    bool NeedsItsCard() const override { return false; }

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;
    void RevertEffect(const CardRef& card, bool isPlayer) override;

    void CalculateEffect();
    void TakeModifierOff() const;
    void ApplyEffectValue(CardScriptable& card, CardModifyType kind, int value) const;
    void OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement zone);
    void ClearEvents();

    void OnTurnResolutionStarted() { ClearEvents(); }
    void OnMatchEnd() { ClearEvents(); }

    bool _isPlayer = false;
    std::vector<CardRef> _affectedCards;
};
