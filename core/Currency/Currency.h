#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/Currency/CurrencyType.h"
#include "core/Currency/ICurrencyService.h"
#include "core/DataManagement/IData.h"

/// The wallet: a mirror of the balances that its service holds. A change goes to the service first; once accepted it
/// reaches the mirror and `GameEvents::Currency::OnCurrencyUpdate`. A refused one answers false and changes nothing.
///
/// Main thread only. The tasks wait for the initial read, and fault when that failed.
class Currency {
public:
    static constexpr const char* SOFT_CURRENCY_CODE = "SC";
    static constexpr const char* HARD_CURRENCY_CODE = "HC";
    static constexpr std::array CurrencyCodes{SOFT_CURRENCY_CODE, HARD_CURRENCY_CODE};

    struct CurrencyData final : ISaveableData {
        CurrencyData() : currencies{{SOFT_CURRENCY_CODE, 0}, {HARD_CURRENCY_CODE, 0}} {}
        explicit CurrencyData(CurrencyAmounts balances) : currencies(std::move(balances)) {}

        CurrencyAmounts currencies;
    };

    /// Reads every balance from `service`. Call it once.
    static engine::Task<> InitializeCurrency(std::shared_ptr<ICurrencyService> service);

    static engine::Task<int> GetCurrency(CurrencyType currency);
    static engine::Task<std::map<CurrencyType, int>> GetAllCurrencies();

    /// These never wait: until the initial read has succeeded they answer false.
    static bool TryGetCurrency(CurrencyType currency, int& value);
    static bool TryGetAllCurrencies(std::map<CurrencyType, int>& res);
    static bool HasEnoughCurrency(CurrencyType currency, int min);

    /// An amount of 0 succeeds with a warning; a negative one is refused.
    static engine::Task<bool> AddCurrency(CurrencyType currency, int amount);
    static engine::Task<bool> SubtractCurrency(CurrencyType currency, int amount);
    static engine::Task<bool> ModifyCurrency(CurrencyType currency, int change);
    /// All of the changes, or none.
    static engine::Task<bool> ModifyCurrencies(const std::map<CurrencyType, int>& currencyChanges);

    /// Empty for a value that is no currency.
    static std::string GetCurrencyCode(CurrencyType currency);

private:
    static engine::Task<bool> ModifyCurrency(std::string code, int change);
    static engine::Task<bool> ModifyCurrencies(CurrencyAmounts currencyChanges);
};
