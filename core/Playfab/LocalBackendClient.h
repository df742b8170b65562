#pragma once

#include <functional>
#include <memory>
#include <set>

#include "core/Currency/ICurrencyService.h"
#include "core/Playfab/IBackendClient.h"

// Not called by the game; kept on purpose.
/// A service that lives in this process's memory. It answers on the main thread, a frame after it was asked; its
/// fields belong to that thread too. Hold it by `std::shared_ptr`.
class LocalBackendClient final : public IBackendClient, public std::enable_shared_from_this<LocalBackendClient> {
public:
    enum class Call {
        LogIn,
        ReadTitleData,
        ReadUserData,
        UpdateUserData,
        SearchCatalogue,
        ReadInventory,
        ExecuteFunction,
        ReadServerTime,
    };

    struct Account {
        std::string playerId;
        Entries userData;
        /// Amounts by the identifier of the catalogue item.
        std::map<std::string, int> inventory;
    };

    Entries titleData;
    /// It sells nothing but currencies, so every filter matches all of it.
    std::vector<CatalogueItem> catalogue{{"coins", {"SC"}}, {"gems", {"HC"}}};
    /// By device identifier.
    std::map<std::string, Account> accounts;
    /// These calls fail for as long as they are listed.
    std::set<Call> failing;
    std::function<Clock::time_point()> clock = &Clock::now;

    void SetTitle(std::string titleId) override { _titleId = std::move(titleId); }
    engine::Task<std::string> LogIn(DeviceLogin login) override;
    engine::Task<Entries> ReadTitleData() override;
    engine::Task<Entries> ReadUserData() override;
    engine::Task<> UpdateUserData(Entries entries) override;
    engine::Task<std::vector<CatalogueItem>> SearchCatalogue(std::string filter) override;
    engine::Task<std::vector<InventoryItem>> ReadInventory(std::string filter) override;
    engine::Task<> ExecuteFunction(std::string name, std::string parameter) override;
    engine::Task<Clock::time_point> ReadServerTime() override;

private:
    template <class Work>
    auto Answer(Call call, Work work) -> engine::Task<decltype(work())>;

    Account& Player() { return accounts.at(_deviceId); }
    const std::string& ItemIdOf(const std::string& currencyCode) const;
    void ChangeBalances(const CurrencyAmounts& changes);

    std::string _titleId;
    /// Of the player who is logged in.
    std::string _deviceId;
};
