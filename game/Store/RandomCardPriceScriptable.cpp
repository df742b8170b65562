/*
 * Describes the store's price data, checks the price ladder when the asset is loaded and filters
 * the cards that can still be sold.
 */
#include "game/Store/RandomCardPriceScriptable.h"

#include <algorithm>
#include <stdexcept>

#include "game/SaveData/UserDeckBuildData.h"

void RandomCardPriceScriptable::Prices::Describe(engine::Type<Prices>& type) {
    type.Field("CurrencyType", &Prices::CurrencyType);
    type.Field("amount", &Prices::amount).Min(0);
}

void RandomCardPriceScriptable::Weights::Describe(engine::Type<Weights>& type) {
    type.Field("card", &Weights::card).Required();
    // The upper limit also keeps the int sum in DrawByWeight in range: 2147 entries of full weight
    // still fit.
    type.Field("weight", &Weights::weight).Min(0).Max(1'000'000);
}

void RandomCardPriceScriptable::Describe(engine::Type<RandomCardPriceScriptable>& type) {
    type.Field("resetHour", &RandomCardPriceScriptable::resetHour).Min(0).Max(23);
    type.Field("pricesList", &RandomCardPriceScriptable::pricesList);
    type.Field("weightsList", &RandomCardPriceScriptable::weightsList);
    type.Field("zadadPrices", &RandomCardPriceScriptable::zadadPrices);
}

void RandomCardPriceScriptable::OnLoaded() {
    // Has to come before the next check, because the minimum of an empty range is undefined.
    // ZadadRandomCardController also relies on a last step to clamp its index to.
    if (zadadPrices.empty()) throw std::invalid_argument("zadadPrices needs at least one step");
    if (std::ranges::min(zadadPrices) < 0) throw std::invalid_argument("zadadPrices holds a negative price");
}

std::vector<RandomCardPriceScriptable::Weights> RandomCardPriceScriptable::Candidates(
    const UserDeckBuildData& decks) const {
    std::vector<Weights> candidates = weightsList;
    // Works on a copy, so weightsList stays complete. A card that is listed twice loses both
    // entries once it is unlocked.
    std::erase_if(candidates, [&](const Weights& entry) { return decks.HasUnlocked(*entry.card); });
    return candidates;
}
