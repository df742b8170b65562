#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// The next card that the caster places this round gains hype.
class NextCardHypeSum final : public CardEffect {
public:
    static void Describe(engine::Type<NextCardHypeSum>& type);

    int sumAmount = 5;

    void ForgetMatch() override;
    bool NeedsItsCard() const override { return false; }

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;
    void RevertEffect(const CardRef& card, bool isPlayer) override;

    void OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement zone);
    void ClearEvents();

    void OnTurnEnd() { ClearEvents(); }

    bool _isPlayer = false;
    /// The card that holds the bonus.
    CardRef _card;
    bool _selfSkipped = false;
};
