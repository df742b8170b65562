/*
 * Shows the saved statistics once they are loaded, and from then on counts matches through static
 * handlers of the game events. The handlers and the streak belong to no single component, so they
 * can work on after the one that attached them. They write to the saved data and not to the
 * labels, which keep the values read at loading.
 */
#include "game/Rewards/StatTracker.h"

#include <algorithm>

#include "core/Async/AsyncUtils.h"
#include "core/DataManagement/DataManager.h"
#include "engine/text/Label.h"
#include "game/SaveData/UserStatsData.h"
#include "match/Flow/Arithmetic.h"
#include "match/Flow/MatchManager.h"

void StatTracker::Describe(engine::Type<StatTracker>& type) {
    type.Field("_statTrackerVisuals", &StatTracker::_statTrackerVisuals).Required();
    type.Field("_matchesText", &StatTracker::_matchesText).Required();
    type.Field("_winsText", &StatTracker::_winsText).Required();
    type.Field("_longestWinStreakText", &StatTracker::_longestWinStreakText).Required();
    type.Field("_highestScoreText", &StatTracker::_highestScoreText).Required();
}

void StatTracker::OnCreate() {
    _statTrackerVisuals->SetActive(false);
    Run(LoadStats());
}

engine::Routine StatTracker::LoadStats() {
    const auto load = AsyncUtils::ToDataCoroutine(DataManager::EnsureData<UserStatsData>(), *this);
    co_await load.coroutine;
    // Without data the panel stays hidden and no handlers are attached.
    if (!load.finished()) co_return;

    const UserStatsData& stats = *load.result();
    _statTrackerVisuals->SetActive(true);
    _matchesText->SetText(fmt::format("Matches: {}", stats.matches));
    _winsText->SetText(fmt::format("Wins: {}", stats.wins));
    _longestWinStreakText->SetText(fmt::format("Longest Win Streak: {}", stats.longestWinStreak));
    _highestScoreText->SetText(fmt::format("Highest Score: {}", stats.highestScore));
    AttachHandlers();
}

void StatTracker::AttachHandlers() {
    // Those of an earlier tracker would count every match twice.
    DetachHandlers();
    GameEvents::MatchStart.Add(OnMatchStart);
    GameEvents::MatchEnd.Add(OnLevelEnd);
    GameEvents::LevelRestart.Add(OnLevelRestarted);
}

void StatTracker::DetachHandlers() {
    GameEvents::MatchStart.Remove(OnMatchStart);
    GameEvents::MatchEnd.Remove(OnLevelEnd);
    GameEvents::LevelRestart.Remove(OnLevelRestarted);
}

void StatTracker::OnMatchStart(PlayerType /*startingPlayer*/) {
    // Cleared before the data check, since `OnLevelRestarted` needs it even when no statistics can
    // be saved.
    _matchFinished = false;
    std::shared_ptr<UserStatsData> stats;
    if (!DataManager::TryGetData(stats)) return;
    stats->matches = Sum(stats->matches, 1);
    DataManager::Save(stats);
}

void StatTracker::OnLevelEnd(MatchWinner winner) {
    _matchFinished = true;
    const bool isWin = winner == MatchWinner::Player;
    // Counted before the data is looked up. A win after a streak of 2 makes 3; any other result
    // makes 0.
    _currentWinStreak = isWin ? _currentWinStreak + 1 : 0;

    std::shared_ptr<UserStatsData> stats;
    if (!DataManager::TryGetData(stats)) return;
    const int score = MatchManager::Instance->PlayerTotalScore();
    // Without a win the streak is 0 and `wins` stays as it is, so only a new highest score is
    // worth saving.
    if (!isWin && score <= stats->highestScore) return;

    if (isWin) stats->wins = Sum(stats->wins, 1);
    stats->longestWinStreak = std::max(stats->longestWinStreak, _currentWinStreak);
    stats->highestScore = std::max(stats->highestScore, score);
    DataManager::Save(stats);
}

void StatTracker::OnLevelRestarted() {
    // After a finished match the flag is true, so playing again keeps the streak.
    if (!_matchFinished) _currentWinStreak = 0;
}
