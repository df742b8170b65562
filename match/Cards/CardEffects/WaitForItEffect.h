#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

enum class WaitTriggerCondition { AlwaysTrigger, FirstCardPlayed, LastCardPlayed, PlayedAlone };
enum class WaitEffectTarget { FirstPlayedCard, LastPlayedCard };

/// If this card was played as `applyEffectIf` asks, the caster's first card of the next round gains hype.
class WaitForItEffect final : public CardEffect {
public:
    static void Describe(engine::Type<WaitForItEffect>& type);

    WaitTriggerCondition applyEffectIf = WaitTriggerCondition::AlwaysTrigger;
    /// Has no bearing on the effect.
    CardEffectTarget targetPlayer = CardEffectTarget::Self;
    /// Has no bearing on the effect.
    WaitEffectTarget targetCard = WaitEffectTarget::FirstPlayedCard;
    int effectStrength = 0;

    void ForgetMatch() override;

private:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;

    bool CheckConditions(const CardRef& card, bool isPlayer) const;
    void RegisterEffect();
    void OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement zone);
    void Unregister();

    void OnTurnResolutionStart() { Unregister(); }
    void OnMatchEnd() { Unregister(); }

    bool _isPlayer = false;
    CardRef _buffedCard;
    /// The wait for the end of the round, kept apart from what the next round listens to, so that ending one
    /// never ends the other.
    engine::Subscriptions _waiting;
};
