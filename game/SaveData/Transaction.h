#pragma once

#include <functional>

#include "core/Currency/CurrencyType.h"
#include "engine/tasks/Task.h"

class UserDeckBuildData;
class UserProfileData;

/// A change of coins and the change of records that goes with it. They reach the disk together or not at all, whatever
/// becomes of the screen that asked for them.
class Transaction {
public:
    /// Changes the records, which are saved afterwards. It may outlive its screen, so it captures by value.
    using Grant = std::function<void(UserProfileData& profile, UserDeckBuildData& decks)>;

    /// Charges first and grants only then. Answers false, with nothing changed, while another purchase is under way,
    /// when the balance is too low, or when the wallet refuses. Goods that cannot be granted and saved are taken back
    /// and refunded, and it faults.
    static engine::Task<bool> Buy(CurrencyType currency, int price, Grant grant);
    static bool IsBuying();

    /// Pays the player, and grants whatever the wallet answers.
    static engine::Task<> Award(CurrencyType currency, int amount, Grant grant);
};
