/*
 * Runs a match round by round and keeps both sides' tallies. OnStart resets the scores and opens
 * the first round; RoundTimerComplete closes the play moment and starts ResolveRound, in which
 * CardsManager plays one board and then the other; EndTurn then ends the match or opens the next
 * round. Scores, energy and rounds won are written through setters that raise an event with the
 * new value, and `_matchInProgress` guards the paths that end a turn or the match.
 */
#include "match/Flow/MatchManager.h"

#include "core/Audio/AudioController.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "kestrin/UIState/UIStateController.h"
#include "match/Campaign/CampaignManager.h"
#include "match/Cards/CardsManager.h"
#include "match/Flow/Arithmetic.h"
#include "match/Flow/CopyForPlay.h"

using enum PlayerType;
using Kestrin::UIState;
using Kestrin::UIStateController;

namespace {

constexpr int kRoundsOfForcedWin = 3;

void PlayMusic(const std::shared_ptr<engine::AudioClip>& music, float volume) {
    AudioController::Instance().Play(music, AudioController::SoundType::Music, volume);
}

void Switch(const std::shared_ptr<UIState>& state, bool on) {
    if (state) UIStateController::Service->SetState(state, on);
}

PlayerType ChooseStartingSide(MatchStartingPlayer rule) {
    if (rule == MatchStartingPlayer::Random) return engine::Random::Range(0, 2) == 0 ? Player : Rival;
    return rule == MatchStartingPlayer::Player ? Player : Rival;
}

}  // namespace

void MatchManager::Describe(engine::Type<MatchManager>& type) {
    type.Field("_preMatchMusic", &MatchManager::_preMatchMusic);
    type.Field("_matchMusic", &MatchManager::_matchMusic);
    type.Field("_posMatchMusic", &MatchManager::_posMatchMusic);
    type.Field("_preMatchVolume", &MatchManager::_preMatchVolume);
    type.Field("_matchVolume", &MatchManager::_matchVolume);
    type.Field("_posmatchVolume", &MatchManager::_posmatchVolume);
    type.Field("playerBoardUIState", &MatchManager::playerBoardUIState);
    type.Field("endTurnCameraState", &MatchManager::endTurnCameraState);
    type.Field("turnChangeUIState", &MatchManager::turnChangeUIState);
    type.Field("endGameUIState", &MatchManager::endGameUIState);
    type.Field("gameplayResolutionUIState", &MatchManager::gameplayResolutionUIState);
    type.Field("playerResolutionCameraState", &MatchManager::playerResolutionCameraState);
    type.Field("rivalResolutionCameraState", &MatchManager::rivalResolutionCameraState);
    type.Field("winConditionCameraState", &MatchManager::winConditionCameraState);
    type.Field("lossConditionCameraState", &MatchManager::lossConditionCameraState);
    type.Operation("PlayGameMusic", &MatchManager::PlayGameMusic);
    type.Operation("SetTimeScale", &MatchManager::SetTimeScale);
}

const MatchSettingsScriptable& MatchManager::MatchSettings() {
    return *CampaignManager::Instance->MatchSettings();
}

void MatchManager::SetMatchSettings(const MatchSettingsScriptable& settings) {
    _matchSettings = CopyForPlay(settings);
}

// With a starting energy of 3 and 1 more per round, the first round gives 3 and the third, after
// two elapsed rounds, gives 5.
int MatchManager::CurrentMaximumEnergy() const {
    return Sum(MatchSettings().startingEnergy, Product(MatchSettings().additionalEnergyPerRound, _roundsElapsed));
}

void MatchManager::SetTimeScale(int value) {
    engine::Time::SetScale(static_cast<float>(value));
}

void MatchManager::OnCreate() {
    if (ClaimInstance()) SetMatchSettings(MatchSettings());
}

void MatchManager::OnEnable() {
    Listen(GameEvents::RoundTimerComplete, &MatchManager::OnRoundTimerComplete);
    Listen(GameEvents::ActorResolutionStart, &MatchManager::OnActorResolutionStart);
    Listen(UIStateController::Service->ChangeUIStateEvent, &MatchManager::OnUIStateChange);
}

void MatchManager::OnStart() {
    // PreGameStart has the first hands dealt before MatchStart runs the cards' match-start
    // effects. The match is in progress only once this call is done, so a ForceEndMatch from a
    // PreGameStart handler does nothing.
    StartPreGame();
    _matchInProgress = true;
    _roundsElapsed = 0;
    GameEvents::MatchStart.Raise(_startingPlayer);
    StartRound();
    PlayGameMusic();
}

void MatchManager::StartPreGame() {
    SetTotalScore(Player, 0);
    SetTotalScore(Rival, 0);
    _tally.player.multiplier = _tally.rival.multiplier = 1;
    _startingPlayer = ChooseStartingSide(MatchSettings().startingPlayer);
    _lastStartingPlayer = OpponentOf(_startingPlayer);
    GameEvents::PreGameStart.Raise();
}

void MatchManager::StartRound() {
    CallAfter("PlayGameMusic", _preMatchMusic ? _preMatchMusic->Length() : 0);
    PlayMusic(_preMatchMusic, _preMatchVolume);

    _isResolutionMoment = false;
    _currentCountdown = _matchSettings->timerSeconds;
    // Scores and energy are reset before RoundStart is raised, because its handlers run the
    // turn-start effects; resetting later would wipe out what those effects give.
    for (const PlayerType side : {Player, Rival}) WriteRoundScore(side, 0, false);
    for (const PlayerType side : {Player, Rival}) SetEnergy(side, CurrentMaximumEnergy());

    _isPlayMoment = true;
    GameEvents::RoundStart.Raise(CurrentRound(), RoundLastPlayer());

    const MatchSettingsScriptable& settings = MatchSettings();
    if (settings.enableRoundTimer && (_roundsElapsed > 0 || settings.timeFirstRound)) {
        GameEvents::RoundTimerBegin.Raise(settings.timerSeconds);
    }
}

void MatchManager::PlayGameMusic() {
    PlayMusic(_matchMusic, _matchVolume);
}

// Lets the countdown run once the player's board comes up. States are matched by hash, and a null
// state on either side never matches.
void MatchManager::OnUIStateChange(const std::shared_ptr<UIState>& state) {
    const bool isPlayerBoard = state && playerBoardUIState && state->Hash() == playerBoardUIState->Hash();
    if (isPlayerBoard && MatchSettings().enableRoundTimer) _updateCountdown = true;
}

void MatchManager::OnFrame() {
    if (!UpdateCountdown()) return;
    // The test comes before the subtraction: with 0.01 left and a frame of 0.02, this frame goes
    // to -0.01 and the next one raises the event. Clearing the flag then stops the countdown.
    if (_currentCountdown < 0) {
        GameEvents::RoundTimerComplete.Raise();
        _updateCountdown = false;
    }
    _currentCountdown -= engine::Time::Delta();
}

void MatchManager::OnRoundTimerComplete() {
    // A second RoundTimerComplete during the resolution must not start another ResolveRound.
    if (!_isPlayMoment) return;
    // The call that StartRound scheduled may still be pending, and it would replace the music
    // started here.
    CancelCalls("PlayGameMusic");
    PlayMusic(_posMatchMusic, _posmatchVolume);

    _updateCountdown = false;
    _isPlayMoment = false;
    _isResolutionMoment = true;
    Switch(gameplayResolutionUIState, true);
    _resolution = Run(ResolveRound());
}

engine::Routine MatchManager::ResolveRound() {
    co_await engine::GameSeconds(MatchSettings().roundEndInterval);

    _startingPlayer = SelectStartingRoundPlayer();
    GameEvents::TurnResolutionStart.Raise(CurrentRound(), _startingPlayer);
    co_await CardsManager::Instance->ExecuteCards(_startingPlayer, false);
    // Updated between the two calls, so that RoundLastPlayer names the side that has yet to play.
    _lastStartingPlayer = _startingPlayer;
    co_await CardsManager::Instance->ExecuteCards(RoundLastPlayer(), true);

    // EndTurn judges the match by the rounds won, so they have to be counted by then. This routine
    // does not call EndTurn itself.
    CountRound();
    Switch(endTurnCameraState, true);
}

void MatchManager::OnActorResolutionStart(int /*round*/, PlayerType side, bool /*hasCards*/) {
    Switch(side == Player ? playerResolutionCameraState : rivalResolutionCameraState, true);
}

void MatchManager::CountRound() {
    // A tie counts for both.
    for (const PlayerType side : {Player, Rival}) {
        if (RoundScore(side) >= RoundScore(OpponentOf(side))) SetRoundsWon(side, RoundsWon(side) + 1);
    }
    // Under `TotalPoints` the total has already followed the round score through WriteRoundScore,
    // so adding the round here would count it twice.
    if (MatchSettings().victoryCondition != MatchVictoryCondition::FirstOverHalf) return;
    for (const PlayerType side : {Player, Rival}) SetTotalScore(side, Sum(TotalScore(side), RoundScore(side)));
}

void MatchManager::EndTurn() {
    if (!_matchInProgress) return;
    _isPlayMoment = false;
    _isResolutionMoment = false;
    // Counted up before the end is judged, so that the round just played counts towards
    // `maxRounds`.
    ++_roundsElapsed;
    GameEvents::TurnEnd.Raise(_roundsElapsed, RoundLastPlayer());
    Switch(endTurnCameraState, false);

    if (ShouldEndMatch()) EndMatch();
    // The match may be over because EndMatch ran above or because a TurnEnd handler forced the
    // end; no further round may start then.
    if (!_matchInProgress) return;

    Switch(turnChangeUIState, true);
    _startingPlayer = SelectStartingRoundPlayer();
    StartRound();
}

bool MatchManager::ShouldEndMatch() const {
    const int maxRounds = MatchSettings().maxRounds;
    // More than half: 2 of 3 rounds, 3 of 4 and 3 of 5. Since a tie counts for both sides, both
    // can get there together; after three ties out of five it stands 3 to 3, nobody leads and play
    // goes on.
    const int majority = maxRounds / 2 + 1;
    switch (MatchSettings().victoryCondition) {
        case MatchVictoryCondition::TotalPoints: return _roundsElapsed >= maxRounds;
        case MatchVictoryCondition::FirstOverHalf:
            return _roundsElapsed >= maxRounds ||
                   (Leader() != MatchWinner::Draw && std::max(PlayerRoundsWon(), RivalRoundsWon()) >= majority);
    }
    engine::Log::Error("[MatchManager/ShouldEndMatch] Match has invalid victory condition.");
    return true;
}

MatchWinner MatchManager::Leader() const {
    switch (MatchSettings().victoryCondition) {
        case MatchVictoryCondition::TotalPoints: return HigherOf(PlayerTotalScore(), RivalTotalScore());
        case MatchVictoryCondition::FirstOverHalf: return HigherOf(PlayerRoundsWon(), RivalRoundsWon());
    }
    return MatchWinner::Draw;
}

// The priority rule needs a leader, so the first round and a drawn standing fall through to
// RoundLastPlayer.
PlayerType MatchManager::SelectStartingRoundPlayer() const {
    if (_roundsElapsed > 0 && Leader() != MatchWinner::Draw) {
        const PlayerType leader = Leader() == MatchWinner::Player ? Player : Rival;
        switch (MatchSettings().roundPriority) {
            case RoundPriorityType::WinnerGoesFirst: return leader;
            case RoundPriorityType::LoserGoesFirst: return OpponentOf(leader);
        }
    }
    return RoundLastPlayer();
}

void MatchManager::EndMatch() {
    if (!_matchInProgress) return;
    _winner = Leader();
    StopMatch();
    AnnounceResult();
}

// Overwrites the rounds won before the result is announced, so a forced player win reads 3 to 0
// whatever was played. A forced draw leaves the counts as they are. StopMatch comes first, so
// handlers of these updates cannot end the match again.
void MatchManager::ForceEndMatch(MatchWinner winner) {
    if (!_matchInProgress) return;
    _winner = winner;
    StopMatch();
    if (winner != MatchWinner::Draw) {
        SetRoundsWon(Player, winner == MatchWinner::Player ? kRoundsOfForcedWin : 0);
        SetRoundsWon(Rival, winner == MatchWinner::Rival ? kRoundsOfForcedWin : 0);
    }
    AnnounceResult();
}

void MatchManager::StopMatch() {
    _matchInProgress = false;
    _isPlayMoment = false;
    _isResolutionMoment = false;
    _updateCountdown = false;
    _resolution.Stop();
}

void MatchManager::AnnounceResult() {
    Switch(endGameUIState, true);
    // The campaign is told before MatchEnd is raised, so handlers of that event run after it.
    CampaignManager::Instance->OnMatchEnd(_winner);
    Switch(_winner == MatchWinner::Rival ? lossConditionCameraState : winConditionCameraState, true);
    GameEvents::MatchEnd.Raise(_winner);
}

void MatchManager::SetEnergy(PlayerType side, int value) {
    // Energy never drops below zero, and the event carries the stored value: setting -2 reports 0.
    _tally[side].energy = std::max(value, 0);
    GameEvents::EnergyUpdate.Raise(Energy(side), side);
}

void MatchManager::SetRoundScore(PlayerType side, int value) {
    WriteRoundScore(side, value, true);
}

// Under `TotalPoints` every change of a round score is a change of the total, whenever it comes; only the reset at
// the start of a round leaves the total as it is.
void MatchManager::WriteRoundScore(PlayerType side, int value, bool changesTotal) {
    const bool countsForTotal = changesTotal && MatchSettings().victoryCondition == MatchVictoryCondition::TotalPoints;
    Tally& tally = _tally[side];
    if (value != tally.roundScore && tally.multiplier != 0) {
        // The change is taken after clamping, so round score and total move by the same amount:
        // with a round score of 4 and a total of 30, a value of -3 gives a change of -4, leaving 0
        // and, where it counts, 26.
        const int change = std::max(value, 0) - tally.roundScore;
        tally.roundScore += change;
        GameEvents::RoundScoreUpdate.Raise(tally.roundScore, side);
        if (countsForTotal) SetTotalScore(side, Sum(tally.totalScore, change));
    }
    // Reset even when the score did not change, so a multiplier lasts for one scored card at most.
    tally.multiplier = 1;
}

void MatchManager::SetTotalScore(PlayerType side, int value) {
    _tally[side].totalScore = value;
    GameEvents::TotalScoreUpdate.Raise(value, side);
}

void MatchManager::SetRoundsWon(PlayerType side, int value) {
    _tally[side].roundsWon = value;
    GameEvents::RoundsWonUpdate.Raise(value, side);
}
