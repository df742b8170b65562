#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "match/Flow/MatchSettingsScriptable.h"
#include "match/Flow/Sides.h"

namespace engine {
class AudioClip;
}
namespace Kestrin {
class UIState;
}

/// Runs one match: the pre-game, the rounds and the end. It owns the energy, the scores and the countdown, and reads
/// every rule from the campaign's match settings.
class MatchManager final : public engine::Singleton<MatchManager> {
public:
    /// Showing it starts the countdown.
    std::shared_ptr<Kestrin::UIState> playerBoardUIState;
    /// On while the round's result shows. The result panel answers it with `EndTurn`.
    std::shared_ptr<Kestrin::UIState> endTurnCameraState;
    std::shared_ptr<Kestrin::UIState> turnChangeUIState;
    std::shared_ptr<Kestrin::UIState> endGameUIState;
    std::shared_ptr<Kestrin::UIState> gameplayResolutionUIState;
    std::shared_ptr<Kestrin::UIState> playerResolutionCameraState;
    std::shared_ptr<Kestrin::UIState> rivalResolutionCameraState;
    std::shared_ptr<Kestrin::UIState> winConditionCameraState;
    std::shared_ptr<Kestrin::UIState> lossConditionCameraState;

    static void Describe(engine::Type<MatchManager>& type);

    static const MatchSettingsScriptable& MatchSettings();
    /// Changes only the length of the countdown.
    void SetMatchSettings(const MatchSettingsScriptable& settings);

    bool MatchInProgress() const { return _matchInProgress; }
    bool IsPlayMoment() const { return _isPlayMoment; }
    // Not called by the game; kept on purpose.
    bool IsResolutionMoment() const { return _isResolutionMoment; }
    // Not called by the game; kept on purpose.
    int RoundsElapsed() const { return _roundsElapsed; }
    int CurrentRound() const { return _roundsElapsed + 1; }
    int CurrentMaximumEnergy() const;

    /// The side that resolves first in this round.
    PlayerType StartingPlayer() const { return _startingPlayer; }
    /// The side that resolved second in the latest resolution.
    PlayerType RoundLastPlayer() const { return OpponentOf(_lastStartingPlayer); }
    /// Valid once the match has ended.
    MatchWinner Winner() const { return _winner; }

    static float TimerCountdown() { return MatchSettings().timerSeconds; }
    float CurrentCountdown() const { return _currentCountdown; }
    bool UpdateCountdown() const { return _updateCountdown && MatchSettings().enableRoundTimer; }

    int Energy(PlayerType side) const { return _tally[side].energy; }
    int RoundScore(PlayerType side) const { return _tally[side].roundScore; }
    int TotalScore(PlayerType side) const { return _tally[side].totalScore; }
    int RoundsWon(PlayerType side) const { return _tally[side].roundsWon; }
    /// The factor on the side's next card score.
    int Multiplier(PlayerType side) const { return _tally[side].multiplier; }
    /// Neither goes below 0.
    void SetEnergy(PlayerType side, int value);
    void SetRoundScore(PlayerType side, int value);

    int PlayerEnergy() const { return _tally.player.energy; }
    int PlayerRoundScore() const { return _tally.player.roundScore; }
    int PlayerTotalScore() const { return _tally.player.totalScore; }
    int PlayerRoundsWon() const { return _tally.player.roundsWon; }
    // Not called by the game; kept on purpose.
    int PlayerMultiplier() const { return _tally.player.multiplier; }
    void SetPlayerEnergy(int value) { SetEnergy(PlayerType::Player, value); }
    // Not called by the game; kept on purpose.
    void SetPlayerRoundScore(int value) { SetRoundScore(PlayerType::Player, value); }
    // Not called by the game; kept on purpose.
    void SetPlayerMultiplier(int value) { _tally.player.multiplier = value; }

    int RivalEnergy() const { return _tally.rival.energy; }
    int RivalRoundScore() const { return _tally.rival.roundScore; }
    int RivalTotalScore() const { return _tally.rival.totalScore; }
    int RivalRoundsWon() const { return _tally.rival.roundsWon; }
    // Not called by the game; kept on purpose.
    int RivalMultiplier() const { return _tally.rival.multiplier; }
    // Not called by the game; kept on purpose.
    void SetRivalEnergy(int value) { SetEnergy(PlayerType::Rival, value); }
    // Not called by the game; kept on purpose.
    void SetRivalRoundScore(int value) { SetRoundScore(PlayerType::Rival, value); }
    // Not called by the game; kept on purpose.
    void SetRivalMultiplier(int value) { _tally.rival.multiplier = value; }

    void StartPreGame();
    // A match ends once: after that, these three do nothing.
    /// Ends the round whose result has been shown, then starts the next or ends the match.
    void EndTurn();
    void EndMatch();
    void ForceEndMatch(MatchWinner winner);

    // Not called by the game; kept on purpose.
    void SetTimeScale(int value);

private:
    struct Tally {
        int energy = 0;
        int roundScore = 0;
        int totalScore = 0;
        int roundsWon = 0;
        int multiplier = 1;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void OnUIStateChange(const std::shared_ptr<Kestrin::UIState>& state);
    void OnRoundTimerComplete();
    void OnActorResolutionStart(int round, PlayerType side, bool hasCards);

    void StartRound();
    void PlayGameMusic();
    engine::Routine ResolveRound();
    void CountRound();
    bool ShouldEndMatch() const;
    void StopMatch();
    void AnnounceResult();

    /// Who is ahead by the victory condition.
    MatchWinner Leader() const;
    PlayerType SelectStartingRoundPlayer() const;

    void WriteRoundScore(PlayerType side, int value, bool changesTotal);
    void SetTotalScore(PlayerType side, int value);
    void SetRoundsWon(PlayerType side, int value);

    std::shared_ptr<engine::AudioClip> _preMatchMusic;
    std::shared_ptr<engine::AudioClip> _matchMusic;
    std::shared_ptr<engine::AudioClip> _posMatchMusic;
    float _preMatchVolume = 0.25f;
    float _matchVolume = 0.25f;
    float _posmatchVolume = 0.25f;

    std::shared_ptr<MatchSettingsScriptable> _matchSettings;
    PerSide<Tally> _tally;
    PlayerType _startingPlayer = PlayerType::Player;
    PlayerType _lastStartingPlayer = PlayerType::Player;
    MatchWinner _winner = MatchWinner::Player;
    int _roundsElapsed = 0;
    float _currentCountdown = 0;
    bool _updateCountdown = false;
    bool _matchInProgress = false;
    bool _isPlayMoment = false;
    bool _isResolutionMoment = false;
    engine::RoutineHandle _resolution;
};
