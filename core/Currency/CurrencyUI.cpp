#include "core/Currency/CurrencyUI.h"

#include <cmath>

#include "core/Async/AsyncUtils.h"
#include "core/Currency/Currency.h"
#include "engine/text/Label.h"

void CurrencyUI::Describe(engine::Type<CurrencyUI>& type) {
    type.Field("_currencyType", &CurrencyUI::_currencyType);
    type.Field("_currencyText", &CurrencyUI::_currencyText);
    type.Field("_updateTimer", &CurrencyUI::_updateTimer).Min(0);
}

void CurrencyUI::OnEnable() {
    Listen(GameEvents::Currency::OnCurrencyUpdate, &CurrencyUI::OnCurrencyUpdate);
    // The balance may have changed while the label was hidden.
    if (int balance = 0; Currency::TryGetCurrency(_currencyType, balance)) JumpTo(balance);
}

engine::Routine CurrencyUI::ReadBalance() {
    const auto balance = AsyncUtils::ToDataCoroutine(Currency::GetCurrency(_currencyType), *this);
    co_await balance.coroutine;
    // The answer is a frame or two old by now, and an update that came meanwhile knows better.
    if (balance.finished() && !_hasBeenUpdated) JumpTo(balance.result());
}

void CurrencyUI::OnCurrencyUpdate(const GameEvents::Currency::CurrencyUpdateEventArgs& update) {
    if (update.type != _currencyType) return;
    _hasBeenUpdated = true;
    _currentAmount = update.currentTotal;
    _currencyAnim.Cancel();
    const auto count = [this](float value) {
        _visualAmount = value;
        Show(std::llrint(value));
    };
    _currencyAnim = engine::Tween::Value(this, _visualAmount, static_cast<float>(_currentAmount),
                                         static_cast<float>(_updateTimer), count);
    // A float cannot hold every large balance.
    _currencyAnim.OnComplete(this, [this] { Show(_currentAmount); });
}

void CurrencyUI::JumpTo(int balance) {
    _currencyAnim.Cancel();
    _currentAmount = balance;
    _visualAmount = static_cast<float>(balance);
    Show(balance);
}

void CurrencyUI::Show(long long amount) {
    if (_currencyText) _currencyText->SetText(std::to_string(amount));
}
