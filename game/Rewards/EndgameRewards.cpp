/*
 * Unlocks up to `unlockFromList` cards of a prize deck that the player does not have yet, then
 * saves. `UnlockRewards` loads the deck data and decides whether a prize is due; `UnlockCards`
 * picks the cards.
 */
#include "game/Rewards/EndgameRewards.h"

#include <algorithm>

#include "core/DataManagement/DataManager.h"
#include "core/Utils/Utils.h"
#include "game/SaveData/UserDeckBuildData.h"
#include "match/Cards/CardScriptable.h"

void EndgameRewards::Describe(engine::Type<EndgameRewards>& type) {
    type.Field("unlockableCardsDeck", &EndgameRewards::unlockableCardsDeck);
    type.Field("unlockFromList", &EndgameRewards::unlockFromList).Min(0);
    type.Field("unlockInOrder", &EndgameRewards::unlockInOrder);
}

int EndgameRewards::PrizeCount() const {
    return unlockableCardsDeck ? Count(unlockableCardsDeck->cards) : 0;
}

bool EndgameRewards::ShowUnlockOrderCondition() const {
    return unlockFromList < PrizeCount();
}

engine::Task<> EndgameRewards::UnlockRewards(MatchWinner winner, bool ignoreVictory,
                                             std::function<void()> onRewardsUpdated) {
    std::shared_ptr<UserDeckBuildData> decks;
    // A failed load is logged and leaves `decks` null, so the callback below still runs.
    try {
        decks = co_await DataManager::EnsureData<UserDeckBuildData>();
    } catch (const std::exception&) {
        engine::Log::Error("[EndgameRewards/UnlockRewards] No UserDeckBuildData available");
    }
    if (decks && (ignoreVictory || winner == MatchWinner::Player) && PrizeCount() > 0) {
        UnlockCards(*decks);
        co_await DataManager::Save(decks);
    }
    if (onRewardsUpdated) onRewardsUpdated();
}

// Cards already unlocked are passed over without being counted: with prizes A, B, C in order, A
// unlocked and `unlockFromList` 2, B and C are unlocked. If too few locked cards remain, the loop
// just ends.
void EndgameRewards::UnlockCards(UserDeckBuildData& decks) const {
    const CardList& prizes = unlockableCardsDeck->cards;
    int remaining = unlockFromList;
    for (const CardPtr& card : unlockInOrder ? prizes : Utils::ShuffledCopy(prizes)) {
        if (remaining <= 0) return;
        if (decks.HasUnlocked(*card)) continue;
        decks.Unlock(card);
        if (std::ranges::count(decks.newUnlocks, card->baseID()) == 0) decks.newUnlocks.push_back(card->baseID());
        --remaining;
    }
}
