#pragma once

#include "core/Events/GameEvents.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class Label;
}

/// Shows one balance, and counts up or down to each new total.
class CurrencyUI final : public engine::Behaviour {
public:
    static void Describe(engine::Type<CurrencyUI>& type);

private:
    void OnEnable() override;
    void OnStart() override { Run(ReadBalance()); }
    void OnCurrencyUpdate(const GameEvents::Currency::CurrencyUpdateEventArgs& update);

    engine::Routine ReadBalance();
    void JumpTo(int balance);
    void Show(long long amount);

    CurrencyType _currencyType = CurrencyType::SC;
    engine::Ref<engine::Label> _currencyText;
    /// How many seconds a count takes.
    int _updateTimer = 0;
    int _currentAmount = 0;
    float _visualAmount = 0;
    engine::Tween _currencyAnim;
    bool _hasBeenUpdated = false;
};
