#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// While this card is on the board, it holds hype for each unit of energy that its side has left.
class ModifyHypeByStamina final : public CardEffect {
public:
    static void Describe(engine::Type<ModifyHypeByStamina>& type);

    int hypeByUnspentStamina = 8;

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;
    void RevertEffect(const CardRef& card, bool isPlayer) override;

    void OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement zone);
    void OnEnergyUpdate(int energy, PlayerType side);
    void Recount(PlayerType side);
    void UpdateScore();
    void ClearEvents();

    void OnTurnEnd() { ClearEvents(); }

    bool _isPlayer = false;
    CardRef _card;
    int _totalBuff = 0;
};
