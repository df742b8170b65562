#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// This card gains hype if the caster's hand holds no `HypeOnly` card.
class NoHypeAddScore final : public CardEffect {
public:
    static void Describe(engine::Type<NoHypeAddScore>& type);

    int score = 0;

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;
};
