#pragma once

#include <memory>
#include <string>

#include "engine/data/Asset.h"

namespace engine {
class Sprite;
class Template;
}  // namespace engine

/// A venue with its own entry fee, reward and trophy thresholds.
class LeagueInfo final : public engine::Asset {
public:
    static void Describe(engine::Type<LeagueInfo>& type);
    void OnLoaded() override;

    /// How the profile names the league. Author one: without it, each run makes up another.
    const std::string& ID() const { return _id; }
    // Not called by the game; kept on purpose.
    int LevelNumber() const { return _levelNumber; }
    // Not called by the game; kept on purpose.
    const std::string& GetLeagueName() const { return _leagueName; }
    // Not called by the game; kept on purpose.
    int EntryFee() const { return _entryFee; }
    /// Always twice the entry fee.
    int MatchReward() const { return _matchReward; }
    // Not called by the game; kept on purpose.
    int MaximumTrophies() const { return _maximumTrophies; }
    // Not called by the game; kept on purpose.
    int TrophiesToUnlock() const { return _trophiesToUnlock; }
    // Not called by the game; kept on purpose.
    int TrophiesWin() const { return _trophiesWin; }
    // Not called by the game; kept on purpose.
    int TrophiesLose() const { return _trophiesLose; }
    const std::shared_ptr<engine::Template>& Scenario() const { return _scenario; }
    const std::shared_ptr<engine::Sprite>& Banner() const { return _banner; }

    // Not called by the game; kept on purpose.
    std::string GetTrophiesWinString() const { return std::to_string(_trophiesWin); }
    // Not called by the game; kept on purpose.
    std::string GetTrophiesLossString() const { return std::to_string(_trophiesLose); }
    // Not called by the game; kept on purpose.
    /// The player's trophies over the maximum. It may pass 1.
    float GetLeagueTrophyProgressFloat() const;
    // Not called by the game; kept on purpose.
    std::string GetLeagueTrophyProgressString(bool limitMaximum) const;

private:
    std::string _id;
    int _levelNumber = 0;
    std::string _leagueName;
    int _entryFee = 0;
    int _matchReward = 0;
    int _maximumTrophies = 0;
    int _trophiesToUnlock = 0;
    int _trophiesWin = 0;
    int _trophiesLose = 0;
    std::shared_ptr<engine::Template> _scenario;
    std::shared_ptr<engine::Sprite> _banner;
};
