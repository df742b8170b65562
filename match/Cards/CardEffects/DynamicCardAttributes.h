#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

enum class DynamicCardValueSource { TotalEnergy, CurrentEnergy };

/// This card costs all the energy that its side has, and its authored hype counts once for each unit.
/// It must run only once, so it belongs in `onMatchStart`.
class DynamicCardAttributes final : public CardEffect {
private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;

    void RecalculateAttributes(int energy);
    void OnEnergyUpdate(int energy, PlayerType side);
    void OnCardModified(const CardPtr& card, CardVariableAttributes attribute, CardModifyType kind, int value);
    void OnCardPlaced(const CardPtr& card, PlayerType side);
    void OnCardReturned(const CardPtr& card, PlayerType side);
    void ClearEvents();

    void OnMatchEnd() { ClearEvents(); }

    CardRef _card;
    bool _isPlayer = false;
    int _originalScore = 0;
    bool _ignoreChanges = false;
};
