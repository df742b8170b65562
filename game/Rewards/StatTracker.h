#pragma once

#include "core/Events/GameEvents.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}

/// Shows the player's statistics. From the first time it has, the matches are counted for the rest of the process.
class StatTracker final : public engine::Behaviour {
public:
    static void Describe(engine::Type<StatTracker>& type);

    static void OnMatchStart(PlayerType startingPlayer);
    static void OnLevelEnd(MatchWinner winner);
    /// Starting over in the middle of a match ends the streak.
    static void OnLevelRestarted();

private:
    void OnCreate() override;
    void OnQuit() override { DetachHandlers(); }
    engine::Routine LoadStats();

    static void AttachHandlers();
    static void DetachHandlers();

    /// Not saved: a streak ends with the process.
    static inline int _currentWinStreak = 0;
    static inline bool _matchFinished = false;

    engine::Ref<engine::Object> _statTrackerVisuals;
    engine::Ref<engine::Label> _matchesText;
    engine::Ref<engine::Label> _winsText;
    engine::Ref<engine::Label> _longestWinStreakText;
    engine::Ref<engine::Label> _highestScoreText;
};
