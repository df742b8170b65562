/*
 * Unlocks a random card from a deck and moves a price display along a list, one step per purchase.
 * A login starts CheckTime, which waits for the server's time and the profile, lets CheckReset
 * take over the saved step or start again at the first, and then shows the price. Purchases and
 * resets share _index, which UpdatePriceText keeps within the list. Initialize has to run first,
 * since the other methods use the prices, label and deck that it stores.
 */
#include "game/Store/RemoteRandomCardController.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <ctime>

#include "core/Currency/Currency.h"
#include "core/DataManagement/DataManager.h"
#include "core/Playfab/PlayfabController.h"
#include "core/Utils/Utils.h"
#include "engine/data/Type.h"
#include "engine/text/Label.h"
#include "game/SaveData/PlayerRecords.h"
#include "game/Store/RandomCardPriceScriptable.h"

namespace {

using Clock = RemoteRandomCardController::Clock;

std::tm LocalTime(Clock::time_point time) {
    return fmt::localtime(Clock::to_time_t(time));
}

int LastDayOfMonth(const std::tm& date) {
    // tm_year counts from 1900 and tm_mon from 0, whereas chrono takes the plain numbers. A
    // tm_year of 124 with a tm_mon of 1 is February 2024 and gives 29.
    const auto last = std::chrono::year(date.tm_year + 1900) / (date.tm_mon + 1) / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

/// The full hour, local time, on a day of the month of `date`. A day past its end runs on into the next month.
Clock::time_point TimeOn(std::tm date, int day, int hour) {
    date.tm_mday = day;
    date.tm_hour = hour;
    date.tm_min = date.tm_sec = 0;
    // Lets mktime work out whether daylight saving time applies on the new day, instead of keeping
    // the flag of the day that was passed in. mktime also carries surplus days over, so day 31 in
    // April becomes 1 May.
    date.tm_isdst = -1;
    return Clock::from_time_t(std::mktime(&date));
}

}  // namespace

void RemoteRandomCardController::Initialize(engine::Button& /*buyBtn*/,
                                            std::shared_ptr<RandomCardPriceScriptable> randomCardPriceScriptable,
                                            engine::Label& buyPriceText,
                                            std::shared_ptr<Kestrin::UIState> /*openPackageState*/,
                                            std::shared_ptr<DeckScriptable> randomCardsDeck) {
    // The price text stays as the scene has it until a login or a purchase, as nothing here writes
    // it.
    Listen(PlayfabController::OnPlayfabLogin, &RemoteRandomCardController::StartTimeCheck);
    _prices = std::move(randomCardPriceScriptable);
    _buyPriceText = &buyPriceText;
    _randomCardsDeck = std::move(randomCardsDeck);
}

void RemoteRandomCardController::StartTimeCheck(const std::string& /*id*/) {
    Run(CheckTime());
}

engine::Routine RemoteRandomCardController::CheckTime() {
    // Requested before the wait for the profile, so the two need not follow one another.
    const auto serverTime = PlayfabController::Client().ReadServerTime();
    const auto profile = co_await DataManager::EnsureData<UserProfileData>();
    co_await engine::Until([serverTime] { return serverTime.IsCompleted(); });
    if (serverTime.IsFaulted()) {
        fmt::print("Error getting time from server: {}\n", engine::MessageOf(serverTime.Error()));
        // Leaves before CheckReset, so without the server's time there is no reset and the price
        // text stays as it is.
        co_return;
    }
    CheckReset(serverTime.Result(), profile);
    UpdatePriceText();
}

void RemoteRandomCardController::CheckReset(Clock::time_point serverTime,
                                            const std::shared_ptr<UserProfileData>& profile) {
    const Clock::time_point now = deviceClock();
    const std::tm today = LocalTime(now);
    _index = profile->randomPurchaseIndex;
    _nextResetDay = profile->randomPurchaseNextResetDay;
    // Zero stands for a day that was never recorded, and today takes its place. With a resetHour
    // of 6, a first check at 9:00 on the 10th passes both clock tests if the server agrees, and
    // saves 11 as the next day.
    if (_nextResetDay == 0) _nextResetDay = today.tm_mday;
    _nextResetDay = std::clamp(_nextResetDay, 1, LastDayOfMonth(today));

    const Clock::time_point nextReset = TimeOn(today, _nextResetDay, _prices->resetHour);
    if (now < nextReset) return;
    // The player can set the device's clock, so the server has to agree.
    engine::Log::Info("Server time: {:%F %T}", LocalTime(serverTime));
    // Both clocks are held against the same moment, which was worked out from the device's date.
    // If only the device has passed it, the saved step stays in force.
    if (serverTime < nextReset) return;

    _index = 0;
    // Goes through TimeOn rather than just adding one, so that the day after 30 April is saved as
    // 1 and not as 31.
    _nextResetDay = LocalTime(TimeOn(today, _nextResetDay + 1, _prices->resetHour)).tm_mday;
    profile->randomPurchaseIndex = _index;
    profile->randomPurchaseNextResetDay = _nextResetDay;
    DataManager::Save(profile);
}

void RemoteRandomCardController::UpdatePriceText() {
    const auto& prices = _prices->pricesList;
    // With three prices an index of 5 becomes 2, so the last price repeats. For an empty list the
    // inner bound is -1 and the outer max lifts it to 0, a case that std::clamp does not allow.
    _index = std::max(0, std::min(_index, static_cast<int>(prices.size()) - 1));
    if (prices.empty()) return;
    const auto& price = prices[_index];
    _buyPriceText->SetText(fmt::format("Price: {0}x {1}", price.amount, Currency::GetCurrencyCode(price.CurrencyType)));
}

engine::Task<> RemoteRandomCardController::BuyRandomCard() {
    const PlayerRecords records = co_await PlayerRecords::Load();
    CardList locked = _randomCardsDeck->cards;
    // Removes the unlocked cards from a copy, so the deck itself keeps them.
    std::erase_if(locked, [&](const CardPtr& card) { return records.decks->HasUnlocked(*card); });
    if (locked.empty()) co_return;

    Utils::Shuffle(locked);
    const CardPtr card = locked[engine::Random::Range(0, Count(locked))];
    records.decks->Unlock(card);
    engine::Log::Info("Unlocked Random Card - {0}", card->Name());
    // The profile gets the raised count before UpdatePriceText clamps _index. With three prices
    // and an index of 2, it records 3 while the display stays at 2.
    records.profile->randomPurchaseIndex = ++_index;
    UpdatePriceText();
    co_await records.Save();
}

namespace {

void RegisterTypes() {
    engine::RegisterType<RemoteRandomCardController>();
}

// The initializer runs when the program sets up its statics and hands RegisterTypes over; the
// value itself is not read.
[[maybe_unused]] const bool registered = engine::TypeInfo::AddKeptTypes("game", RegisterTypes);

}  // namespace

/// The library's link options name this, so that a program that links this store registers its type.
extern "C" void trickdeck_remote_store();
extern "C" void trickdeck_remote_store() {}
