#pragma once

#include <memory>
#include <vector>

#include "match/Cards/CardEffects/CardEffect.h"

enum class DynamicCardValueSource { TotalEnergy, CurrentEnergy };

/// This card costs all the energy that its side has, and its authored hype counts once for each unit.
/// It must run only once, so it belongs in `onMatchStart`. Stolen or copied, the card follows its new holder.
class DynamicCardAttributes final : public CardEffect {
public:
    void ForgetMatch() override;
    bool SetsItsCardsCost() const override { return true; }

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;

    void RecalculateAttributes(int energy);
    void OnEnergyUpdate(int energy, PlayerType side);
    void OnCardModified(const CardPtr& card, CardVariableAttributes attribute, CardModifyType kind, int value);
    void OnCardPlaced(const CardPtr& card, PlayerType side);
    void OnCardReturned(const CardPtr& card, PlayerType side);
    void OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement zone);
    void StartIfCopy(const CardPtr& card, bool isPlayer);
    void ClearEvents();

    void OnMatchEnd() { ClearEvents(); }

    CardRef _card;
    bool _isPlayer = false;
    int _originalScore = 0;
    bool _ignoreChanges = false;
    /// The effects that this one started, of which the match knows nothing.
    std::vector<std::shared_ptr<DynamicCardAttributes>> _copies;
};
