#include "game/SaveData/Transaction.h"

#include "core/Currency/Currency.h"
#include "engine/store/Settings.h"
#include "game/SaveData/PlayerRecords.h"

using engine::Task;

namespace {

bool isBuying = false;

/// Marks a purchase as under way, however it ends.
struct PurchaseUnderWay {
    PurchaseUnderWay() { isBuying = true; }
    PurchaseUnderWay(const PurchaseUnderWay&) = delete;
    PurchaseUnderWay& operator=(const PurchaseUnderWay&) = delete;
    ~PurchaseUnderWay() { isBuying = false; }
};

Task<> GrantAndSave(PlayerRecords records, Transaction::Grant grant) {
    grant(*records.profile, *records.decks);
    co_await records.Save();
}

}  // namespace

Task<bool> Transaction::Buy(CurrencyType currency, int price, Grant grant) {
    if (isBuying) co_return false;
    const PurchaseUnderWay purchase;
    const PlayerRecords records = co_await PlayerRecords::Load();
    if (co_await Currency::GetCurrency(currency) < price) co_return false;

    const engine::CommitGuard together;
    if (!co_await Currency::SubtractCurrency(currency, price)) co_return false;

    const UserProfileData profileBefore = *records.profile;
    const UserDeckBuildData decksBefore = *records.decks;
    std::exception_ptr failure;
    try {
        co_await GrantAndSave(records, std::move(grant));
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    *records.profile = profileBefore;
    *records.decks = decksBefore;
    co_await Currency::AddCurrency(currency, price);
    // One of the two records may have been saved with its share of the goods.
    co_await records.Save();
    std::rethrow_exception(failure);
}

bool Transaction::IsBuying() {
    return isBuying;
}

Task<> Transaction::Award(CurrencyType currency, int amount, Grant grant) {
    // Held from the call on, so that saves already on their way, such as the campaign's, join the same commit.
    const engine::CommitGuard together;
    co_await Currency::AddCurrency(currency, amount);
    const PlayerRecords records = co_await PlayerRecords::Load();
    co_await GrantAndSave(records, std::move(grant));
}
