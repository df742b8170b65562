#pragma once

#include <string>

#include "core/DataManagement/Serializers/Json.h"

/// The service's two functions that change balances.
namespace CurrencyFunctions {

/// Takes a `Change`.
inline constexpr const char* kModifyOne = "ModifyCurrency";
/// Takes an object of changes by currency code.
inline constexpr const char* kModifyMany = "ModifyCurrencies";

// Not called by the game; kept on purpose.
struct Change {
    std::string code;
    int change = 0;

    static void DescribeJson(JsonMembers<Change>& json) {
        json.Member("code", &Change::code);
        json.Member("change", &Change::change);
    }
};

}  // namespace CurrencyFunctions
