/*
 * Plays the hosted service in memory. Each request wraps its work in a lambda and gives it to
 * Answer, which runs it in a later main-thread turn, after checking that the call is not set to
 * fail and that a player is logged in. SetTitle must therefore come before LogIn, and LogIn before
 * the rest. Balance changes arrive as JSON by currency code, are matched to catalogue items and
 * are applied to the player's inventory.
 */
#include "core/Playfab/LocalBackendClient.h"

#include "core/Async/AsyncUtils.h"
#include "core/Async/MainThreadDispatcher.h"
#include "core/Currency/BalanceSum.h"
#include "core/Playfab/CurrencyFunctions.h"
#include "engine/base/Guid.h"

using engine::Task;

namespace {

// Brings both functions to one form: kModifyOne with {"code":"SC","change":5} gives the map SC to
// 5, just as kModifyMany does with {"SC":5}. Malformed JSON is reported as a BackendError, the one
// failure that callers of the interface expect.
CurrencyAmounts ChangesOf(const std::string& function, const std::string& parameter) {
    CurrencyAmounts changes;
    try {
        if (function == CurrencyFunctions::kModifyOne) {
            CurrencyFunctions::Change one;
            Json::FromText(parameter, one);
            changes[one.code] = one.change;
        } else if (function == CurrencyFunctions::kModifyMany) {
            Json::FromText(parameter, changes);
        } else {
            throw BackendError("There is no function " + function);
        }
    } catch (const JsonError& error) {
        throw BackendError(fmt::format("The parameter of {} is wrong: {}", function, error.what()));
    }
    return changes;
}

}  // namespace

// The captured self keeps the client alive until the work has run; the callers' lambdas hold only
// a raw this and depend on it.
template <class Work>
auto LocalBackendClient::Answer(Call call, Work work) -> Task<decltype(work())> {
    const engine::CompletionSource<> turn;
    // Attached before the post, so that it runs on the main thread however soon that comes.
    auto answer = AsyncUtils::OnFinish(turn.GetTask(), [self = shared_from_this(), call, work](const Task<>&) {
        // Both checks are made when the call is answered, not when it is asked, so a change to
        // failing in between still counts.
        if (self->failing.contains(call)) throw BackendError(engine::EnumName(call) + " is unavailable");
        // LogIn is exempt because it is what sets _deviceId. For the others this check comes
        // before Player, whose lookup would otherwise throw std::out_of_range instead of a
        // BackendError.
        if (call != Call::LogIn && !self->accounts.contains(self->_deviceId)) throw BackendError("Nobody is logged in");
        return work();
    });
    MainThreadDispatcher::RunOnMainThread([turn] { turn.SetResult(); });
    return answer;
}

Task<std::string> LocalBackendClient::LogIn(DeviceLogin login) {
    return Answer(Call::LogIn, [this, login] {
        if (_titleId.empty()) throw BackendError("No title has been set");
        // A known device keeps its identifier from login to login; a new one gets a fresh Guid,
        // and only if the caller asked for an account.
        if (!accounts.contains(login.deviceId)) {
            if (!login.createAccount) throw BackendError("This device has no account");
            accounts[login.deviceId].playerId = engine::Guid::New().ToString();
        }
        // Set after the checks, so a refused login leaves the previous player logged in.
        _deviceId = login.deviceId;
        return Player().playerId;
    });
}

Task<IBackendClient::Entries> LocalBackendClient::ReadTitleData() {
    return Answer(Call::ReadTitleData, [this] { return titleData; });
}

Task<IBackendClient::Entries> LocalBackendClient::ReadUserData() {
    return Answer(Call::ReadUserData, [this] { return Player().userData; });
}

Task<> LocalBackendClient::UpdateUserData(Entries entries) {
    return Answer(Call::UpdateUserData, [this, entries] {
        for (const auto& [key, text] : entries) Player().userData[key] = text;
    });
}

Task<std::vector<IBackendClient::CatalogueItem>> LocalBackendClient::SearchCatalogue(std::string /*filter*/) {
    return Answer(Call::SearchCatalogue, [this] { return catalogue; });
}

Task<std::vector<IBackendClient::InventoryItem>> LocalBackendClient::ReadInventory(std::string /*filter*/) {
    return Answer(Call::ReadInventory, [this] {
        std::vector<InventoryItem> items;
        for (const auto& [id, amount] : Player().inventory) items.push_back({id, amount});
        return items;
    });
}

Task<> LocalBackendClient::ExecuteFunction(std::string name, std::string parameter) {
    return Answer(Call::ExecuteFunction, [this, name, parameter] { ChangeBalances(ChangesOf(name, parameter)); });
}

Task<IBackendClient::Clock::time_point> LocalBackendClient::ReadServerTime() {
    return Answer(Call::ReadServerTime, [this] { return clock(); });
}

const std::string& LocalBackendClient::ItemIdOf(const std::string& currencyCode) const {
    for (const CatalogueItem& item : catalogue) {
        // Only the first alternate identifier counts as the currency code, the same choice
        // PlayfabController makes. With the default catalogue, "SC" gives "coins".
        if (!item.alternateIds.empty() && item.alternateIds.front() == currencyCode) return item.id;
    }
    throw BackendError("There is no currency " + currencyCode);
}

void LocalBackendClient::ChangeBalances(const CurrencyAmounts& changes) {
    // On a copy, so that a refusal leaves none of the changes behind.
    auto inventory = Player().inventory;
    for (const auto& [code, change] : changes) {
        // An item the player does not hold yet starts at 0. With 10 coins and no gems, the changes
        // SC +5 and HC -1 fail on the gems, and the player still has 10 coins.
        int& amount = inventory[ItemIdOf(code)];
        const BalanceSum sum(amount, change);
        if (!sum.IsValidBalance()) throw BackendError(fmt::format("{} {} cannot change by {}", amount, code, change));
        amount = sum.Value();
    }
    Player().inventory = std::move(inventory);
}
