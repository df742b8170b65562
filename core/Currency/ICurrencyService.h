#pragma once

#include <map>
#include <string>

#include "engine/tasks/Task.h"

/// Balances, or changes to them, by currency code.
using CurrencyAmounts = std::map<std::string, int>;

/// Where the wallet's balances are kept. It is called on the main thread.
class ICurrencyService {
public:
    virtual ~ICurrencyService() = default;

    virtual engine::Task<CurrencyAmounts> GetAllCurrencies() = 0;
    /// True when the change was applied.
    virtual engine::Task<bool> ModifyCurrency(std::string currencyCode, int change) = 0;
    /// Applies every change, or else none.
    virtual engine::Task<bool> ModifyCurrencies(CurrencyAmounts currencyChanges) = 0;
};
