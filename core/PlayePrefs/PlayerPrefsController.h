#pragma once

#include "core/Currency/ICurrencyService.h"
#include "core/DataManagement/StorageControllers.h"

/// The back end that the game installs: records and balances in the device's settings store.
/// That store belongs to the main thread, so every access goes through the dispatcher, in the order it was asked for.
class PlayerPrefsController final : public ILoadController, public ISaveController, public ICurrencyService {
public:
    static constexpr const char* CURRENCY_STORAGE_PREFIX = "Currency_";

    engine::Task<Record> Load(RecordType type, std::string key) override;
    engine::Task<> Save(RecordType type, std::string key, std::shared_ptr<ISaveableData> data) override;

    engine::Task<CurrencyAmounts> GetAllCurrencies() override;
    engine::Task<bool> ModifyCurrency(std::string currencyCode, int change) override;
    /// The exception: it works inside the call, and so on the main thread only.
    engine::Task<bool> ModifyCurrencies(CurrencyAmounts currencyChanges) override;
};
