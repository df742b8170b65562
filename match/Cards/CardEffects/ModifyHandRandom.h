#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// Modifies one random hand card. The choice holds for the round, so taking this card back buys no second try.
class ModifyHandRandom final : public CardEffect {
public:
    static void Describe(engine::Type<ModifyHandRandom>& type);

    int effectAmount = 0;
    CardModifyType effectType = CardModifyType::Buff;
    CardVariableAttributes attribute = CardVariableAttributes::Score;

    void ForgetMatch() override;
    bool NeedsItsCard() const override { return false; }

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;
    void RevertEffect(const CardRef& card, bool isPlayer) override;

    bool CanApplyEffect(const CardScriptable& card) const;
    void ApplyCardEffect(const CardRef& card) const;
    void RevertCardEffect(const CardRef& card) const;
    void ClearCardReferences();

    void OnTurnEnd() { ClearCardReferences(); }
    void OnLevelEnd() { ClearCardReferences(); }
    void OnLevelRestart() { ClearCardReferences(); }

    CardRef _chosenCard;
    bool _willClear = false;
};
