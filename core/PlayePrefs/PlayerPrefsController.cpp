/*
 * Keeps records as text and balances as integers in the settings store. Loads, saves, balance
 * reads and single changes await a hop to the main thread for each access, with serializing left
 * outside those hops, while ModifyCurrencies touches the store directly. Both ways of changing a
 * balance share one check, which refuses a bad sum before anything is written.
 */
#include "core/PlayePrefs/PlayerPrefsController.h"

#include "core/Async/MainThreadDispatcher.h"
#include "core/Currency/BalanceSum.h"
#include "core/Currency/Currency.h"
#include "core/Exceptions.h"
#include "engine/store/Settings.h"

using engine::Log;
using engine::Settings;
using engine::Task;

namespace {

std::string BalanceKey(const std::string& currencyCode) {
    return PlayerPrefsController::CURRENCY_STORAGE_PREFIX + currencyCode;
}

int GetCurrencyFromPlayerPrefs(const std::string& currencyCode) {
    return Settings::GetInt(BalanceKey(currencyCode));
}

/// A damaged balance would read as 0, and the next win would be saved over it.
void RequireReadableBalance(const std::string& currencyCode) {
    const std::string key = BalanceKey(currencyCode);
    // A missing key passes, since a currency never saved is no damage. A key that exists but
    // yields the fallback -1, or holds a negative number, throws.
    if (!Settings::HasKey(key) || Settings::GetInt(key, -1) >= 0) return;
    throw UnreadableRecordException(key, "it is no balance");
}

bool CanModify(const std::string& currencyCode, int change) {
    // With 50 stored, a change of -80 gives -30, which is logged and refused; a change of -50
    // gives 0 and passes.
    const BalanceSum sum(GetCurrencyFromPlayerPrefs(currencyCode), change);
    if (sum.IsValidBalance()) return true;
    Log::Error("[PlayerPrefsController/ModifyCurrency] Cannot have negative currency {}: {}", currencyCode,
               sum.Value());
    return false;
}

bool ModifyCurrencySync(const std::string& currencyCode, int change) {
    if (!CanModify(currencyCode, change)) return false;
    Settings::SetInt(BalanceKey(currencyCode), GetCurrencyFromPlayerPrefs(currencyCode) + change);
    return true;
}

}  // namespace

Task<Record> PlayerPrefsController::Load(RecordType type, std::string key) {
    bool isStored = false;
    // The lambda may write to this local by reference because the coroutine stays suspended, with
    // its locals alive, until the lambda has run.
    co_await MainThreadDispatcher::AwaitOnMainThread([&] { isStored = Settings::HasKey(key); });
    if (!isStored) {
        Log::Info("[PlayerPrefsController/Load<{}>] PlayerPrefs key {} is empty", type.Name(), key);
        co_return nullptr;
    }
    std::string text;
    co_await MainThreadDispatcher::AwaitOnMainThread([&] { text = Settings::GetString(key); });
    Log::Info("[PlayerPrefsController/Load<{}>] Got string from key {} in PlayerPrefs: {}", type.Name(), key, text);
    co_return co_await RecordType::Deserialize(type, key, std::move(text));
}

Task<> PlayerPrefsController::Save(RecordType type, std::string key, std::shared_ptr<ISaveableData> data) {
    // Serializing comes first, so if it throws, the store is untouched and the earlier record
    // stays.
    const std::string text = co_await type.Serialize(*data);
    co_await MainThreadDispatcher::AwaitOnMainThread([&] { Settings::SetString(key, text); });
    Log::Info("[PlayerPrefsController/Save<{}>] Saved string at key {} in PlayerPrefs: {}", type.Name(), key, text);
}

Task<CurrencyAmounts> PlayerPrefsController::GetAllCurrencies() {
    CurrencyAmounts balances;
    // One hop reads all the balances, so no other main-thread work can change one of them halfway
    // through.
    co_await MainThreadDispatcher::AwaitOnMainThread([&] {
        for (const char* code : Currency::CurrencyCodes) {
            RequireReadableBalance(code);
            balances[code] = GetCurrencyFromPlayerPrefs(code);
        }
    });
    co_return balances;
}

Task<bool> PlayerPrefsController::ModifyCurrency(std::string currencyCode, int change) {
    bool isApplied = false;
    co_await MainThreadDispatcher::AwaitOnMainThread([&] { isApplied = ModifyCurrencySync(currencyCode, change); });
    co_return isApplied;
}

Task<bool> PlayerPrefsController::ModifyCurrencies(CurrencyAmounts currencyChanges) {
    // All changes are checked before the first is written, so one refusal leaves each balance as
    // it was. There is no co_await between the two loops; a suspension there could let a balance
    // change after its check.
    for (const auto& [code, change] : currencyChanges) {
        if (!CanModify(code, change)) co_return false;
    }
    for (const auto& [code, change] : currencyChanges) ModifyCurrencySync(code, change);
    co_return true;
}
