#pragma once

#include <vector>

#include "core/Currency/CurrencyType.h"
#include "engine/data/Asset.h"
#include "match/Cards/CardScriptable.h"

class UserDeckBuildData;

/// What the store sells, and at what price.
class RandomCardPriceScriptable final : public engine::Asset {
public:
    struct Prices {
        ::CurrencyType CurrencyType = ::CurrencyType::SC;
        int amount = 0;

        static void Describe(engine::Type<Prices>& type);
    };

    struct Weights {
        CardPtr card;
        int weight = 0;

        static void Describe(engine::Type<Weights>& type);
    };

    static void Describe(engine::Type<RandomCardPriceScriptable>& type);
    /// Refuses a price ladder without steps or with a negative one.
    void OnLoaded() override;

    // For the remote purchase only.
    int resetHour = 0;
    std::vector<Prices> pricesList;

    /// The cards on offer. One may be listed more than once.
    std::vector<Weights> weightsList;
    /// The price in coins of the first purchase, the second, and so on. The last step repeats.
    std::vector<int> zadadPrices;

    /// The entries of `weightsList` whose card the player has yet to unlock.
    std::vector<Weights> Candidates(const UserDeckBuildData& decks) const;
};
