/*
 * Takes balance changes along one path over a single shared `Wallet`: wait at the gate, check
 * against the mirrored balances, ask the service, then update the mirror and raise the event.
 * `InitializeCurrency` starts `ReadBalances`, whose outcome opens the gate or fails it for
 * everyone waiting there. The Try methods and `HasEnoughCurrency` only look at the gate and answer
 * from the mirror at once. Mirror and service are keyed by string code, so the public overloads
 * translate each `CurrencyType` before they hand over to the private ones.
 */
#include "core/Currency/Currency.h"

#include <stdexcept>

#include "core/Currency/BalanceSum.h"
#include "core/Events/GameEvents.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Names.h"

using engine::EnumName;
using engine::Log;
using engine::Task;

namespace {

constexpr auto kUnknownCurrency = static_cast<CurrencyType>(-1);

/// The worker fills `data` and `service` before it opens the gate, and only the main thread uses them afterwards.
struct Wallet {
    engine::CompletionSource<> gate;
    // Starts explicitly empty, because the default constructor of `CurrencyData` would list both
    // currencies with a balance of 0.
    Currency::CurrencyData data{CurrencyAmounts()};
    std::shared_ptr<ICurrencyService> service;
};

Wallet& TheWallet() {
    return engine::Immortal<Wallet>();
}

CurrencyAmounts& Balances() {
    return TheWallet().data.currencies;
}

// False while the read is pending and also after it failed. In both cases `Gate` hands out the
// gate's own task, so a failed read reaches the awaiting caller as its error.
bool IsReady() {
    return TheWallet().gate.GetTask().IsSuccessful();
}

/// Awaiting what the worker completed always costs a frame, which an open gate need not.
Task<> Gate() {
    return IsReady() ? Task<>::FromResult() : TheWallet().gate.GetTask();
}

CurrencyType ParseCurrencyCode(const std::string& code) {
    if (code == Currency::SOFT_CURRENCY_CODE) return CurrencyType::SC;
    if (code == Currency::HARD_CURRENCY_CODE) return CurrencyType::HC;
    return kUnknownCurrency;
}

bool IsValidCurrencyCode(const std::string& code) {
    return ParseCurrencyCode(code) != kUnknownCurrency;
}

template <class... Args>
bool Refuse(fmt::format_string<Args...> reason, Args&&... args) {
    Log::Error(reason, std::forward<Args>(args)...);
    return false;
}

// A code needs both a balance and a `CurrencyType`, so one that the service reports but the enum
// lacks is refused. Passing this check is what lets callers use `at(code)` without it throwing.
bool CheckCode(const std::string& code) {
    if (Balances().contains(code) && IsValidCurrencyCode(code)) return true;
    return Refuse("[Currency/ModifyCurrency] Invalid or Missing currency code: \"{}\"", code);
}

bool CheckChange(const std::string& code, int change) {
    if (!CheckCode(code)) return false;
    const int balance = Balances().at(code);
    const BalanceSum sum(balance, change);
    // Tested before the sign, so that a sum outside the range of int is reported as such.
    // 2147483647 + 1 is refused here and logged with the wrapped value -2147483648, while 30 + -50
    // passes on to the next test and is refused as -20.
    if (sum.Overflows()) {
        return Refuse(
            "[Currency/ModifyCurrency] Over/Underflow detected during currency modify operation: {} + {} = {}.",
            balance, change, sum.Value());
    }
    if (sum.IsNegative()) {
        return Refuse("[Currency/ModifyCurrency] Resulting amount cannot be smaller than 0. {} + {} = {}", balance,
                      change, sum.Value());
    }
    return true;
}

bool CheckBatchChange(const std::string& code, int change) {
    if (!CheckCode(code)) return false;
    const BalanceSum sum(Balances().at(code), change);
    if (sum.Overflows()) {
        return Refuse(
            "[Currency/ModifyCurrency] Over/Underflow detected during currency modify operation.\n "
            "The balance of {} cannot take a change of {}.",
            code, change);
    }
    if (sum.IsNegative()) return Refuse("[Currency/ModifyCurrency] Resulting amount cannot be smaller than 0.");
    return true;
}

/// Starts from the balance as it is now: other changes may have been accepted since this one was checked.
void ApplyAndAnnounce(const std::string& code, int change) {
    int& balance = Balances().at(code);
    // If changes of +20 and +5 overlap on a balance of 100, the first makes it 120 and the second
    // 125. A total worked out at check time would lose one of them.
    balance = BalanceSum(balance, change).Value();
    // The coins have moved, so a listener that throws must not make the change look like a failure.
    Log::Guard([&] { GameEvents::Currency::OnCurrencyUpdate.Raise({ParseCurrencyCode(code), balance, change}); });
}

Task<> ReadBalances(std::shared_ptr<ICurrencyService> service) {
    Wallet& wallet = TheWallet();
    try {
        // The service is called before the switch to the worker, since it expects the main thread.
        // Only the waiting and the filling of the wallet happen over there.
        const Task<CurrencyAmounts> read = service->GetAllCurrencies();
        co_await engine::OnWorker();
        wallet.data = Currency::CurrencyData(co_await read);
        wallet.service = std::move(service);
        wallet.gate.SetResult();
    } catch (const std::exception& error) {
        Log::Error("[Currency/InitializeCurrency] Error during init of Currency script. {}", error.what());
        // Without this, everyone waiting at the gate would wait forever.
        wallet.gate.SetError(std::current_exception());
    }
}

}  // namespace

Task<> Currency::InitializeCurrency(std::shared_ptr<ICurrencyService> service) {
    // The returned task is dropped: success and failure both reach callers through the gate.
    ReadBalances(std::move(service));
    return TheWallet().gate.GetTask();
}

Task<int> Currency::GetCurrency(CurrencyType currency) {
    co_await Gate();
    int balance = 0;
    // The gate is open here, so false can only mean that the balances hold no entry for this
    // currency.
    if (!TryGetCurrency(currency, balance)) {
        throw std::out_of_range(fmt::format("[Currency/GetCurrency] There is no balance of {}", EnumName(currency)));
    }
    co_return balance;
}

Task<std::map<CurrencyType, int>> Currency::GetAllCurrencies() {
    co_await Gate();
    std::map<CurrencyType, int> balances;
    TryGetAllCurrencies(balances);
    co_return balances;
}

bool Currency::TryGetCurrency(CurrencyType currency, int& value) {
    const std::string code = GetCurrencyCode(currency);
    // `IsReady` has to come first, because until the gate opens the worker may be writing the
    // balances.
    const bool isKnown = IsReady() && Balances().contains(code);
    value = isKnown ? Balances().at(code) : 0;
    return isKnown;
}

bool Currency::TryGetAllCurrencies(std::map<CurrencyType, int>& res) {
    res.clear();
    if (!IsReady()) return false;
    for (const auto& [code, balance] : Balances()) res[ParseCurrencyCode(code)] = balance;
    return true;
}

bool Currency::HasEnoughCurrency(CurrencyType currency, int min) {
    int balance = 0;
    // An unknown balance is never enough, not even for a `min` of 0.
    return TryGetCurrency(currency, balance) && balance >= min;
}

Task<bool> Currency::AddCurrency(CurrencyType currency, int amount) {
    if (amount > 0) return ModifyCurrency(currency, amount);
    if (amount == 0) {
        Log::Warning("[Currency/AddCurrency] Adding 0 to currency {} has no effect", EnumName(currency));
    } else {
        Log::Error("[Currency/AddCurrency] Adding currency {} value must be greater than 0. Value: {}",
                   EnumName(currency), amount);
    }
    // Only amounts of 0 or less get here, and they are answered without waiting for the gate.
    return Task<bool>::FromResult(amount == 0);
}

Task<bool> Currency::SubtractCurrency(CurrencyType currency, int amount) {
    // Negating cannot overflow, as `amount` is positive: the largest int becomes -2147483647.
    if (amount > 0) return ModifyCurrency(currency, -amount);
    if (amount == 0) {
        Log::Warning("[Currency/SubtractCurrency] Subtracting 0 from currency {} has no effect", EnumName(currency));
    } else {
        Log::Error("[Currency/SubtractCurrency] Subtracting currency {} value must be greater than 0. Value: {}",
                   EnumName(currency), amount);
    }
    return Task<bool>::FromResult(amount == 0);
}

Task<bool> Currency::ModifyCurrency(CurrencyType currency, int change) {
    return ModifyCurrency(GetCurrencyCode(currency), change);
}

Task<bool> Currency::ModifyCurrencies(const std::map<CurrencyType, int>& currencyChanges) {
    CurrencyAmounts byCode;
    for (const auto& [currency, change] : currencyChanges) byCode[GetCurrencyCode(currency)] = change;
    return ModifyCurrencies(std::move(byCode));
}

std::string Currency::GetCurrencyCode(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::SC: return SOFT_CURRENCY_CODE;
        case CurrencyType::HC: return HARD_CURRENCY_CODE;
    }
    return {};
}

// `code` is taken by value because the coroutine may outlive the caller's string while it is
// suspended.
Task<bool> Currency::ModifyCurrency(std::string code, int change) {
    // Comes before the gate and the code check, so a change of 0 succeeds even while the balances
    // are still unread.
    if (change == 0) {
        Log::Warning("[Currency/ModifyCurrency] Modifying 0 from currency {} has no effect", code);
        co_return true;
    }
    co_await Gate();
    if (!CheckChange(code, change)) co_return false;
    if (!co_await TheWallet().service->ModifyCurrency(code, change)) co_return false;
    ApplyAndAnnounce(code, change);
    co_return true;
}

Task<bool> Currency::ModifyCurrencies(CurrencyAmounts currencyChanges) {
    co_await Gate();
    for (const auto& [code, change] : currencyChanges) {
        // Every change is checked before the service hears of any, so one refusal stops the whole
        // batch. Codes are unique in the map, so each balance is checked against its full change.
        // A change of 0 is not filtered out here: it is sent and announced like the rest.
        if (!CheckBatchChange(code, change)) co_return false;
    }
    if (!co_await TheWallet().service->ModifyCurrencies(currencyChanges)) co_return false;
    // Changes are applied and announced one by one in code order, so the event for HC is raised
    // while SC still has its old balance.
    for (const auto& [code, change] : currencyChanges) ApplyAndAnnounce(code, change);
    co_return true;
}
