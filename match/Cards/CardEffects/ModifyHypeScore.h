#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// This card holds hype for each other card on its board, as counted when the resolution begins.
class ModifyHypeScore final : public CardEffect {
public:
    static void Describe(engine::Type<ModifyHypeScore>& type);

    int changeFactor = 0;

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;
    void RevertEffect(const CardRef& card, bool isPlayer) override;

    void UpdateBuffEffect();
    void OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement zone);
    void ClearEvents();

    void OnTurnResolutionStarted() { ClearEvents(); }
    void OnMatchEnd() { ClearEvents(); }

    bool _isPlayer = false;
    CardRef _card;
    int _buffAmount = 0;
};
