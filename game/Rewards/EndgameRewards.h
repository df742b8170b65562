#pragma once

#include <functional>
#include <memory>

#include "core/Events/GameEvents.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "match/Cards/CardList.h"

class DeckScriptable;
class UserDeckBuildData;

/// Unlocks cards as the prize of a match. No match awards such a prize by itself.
class EndgameRewards final : public engine::Behaviour {
public:
    std::shared_ptr<DeckScriptable> unlockableCardsDeck;
    /// How many cards one reward unlocks.
    int unlockFromList = 1;
    /// In the deck's order, and not at random.
    bool unlockInOrder = false;

    static void Describe(engine::Type<EndgameRewards>& type);

    // Not called by the game; kept on purpose.
    /// The order matters only while a reward is less than the whole deck.
    bool ShowUnlockOrderCondition() const;

    void OnMatchEnd(MatchWinner winner) { UnlockRewards(winner, false, nullptr); }
    /// `onRewardsUpdated`, if given, is called at the end, whether or not anything was unlocked.
    engine::Task<> UnlockRewards(MatchWinner winner, bool ignoreVictory, std::function<void()> onRewardsUpdated);

private:
    int PrizeCount() const;
    void UnlockCards(UserDeckBuildData& decks) const;
};
