/*
 * Drives one performer's animator through a match. Enabling subscribes to the round and match
 * events and fetches both faces, and `SetupAnimator` must follow before anything is triggered or
 * played. Cards put their clips in a queue, which `GoToNextTrick` and the timer in `StopPlayTrick`
 * work through in turn until it is empty.
 */
#include "match/Actor/Exhibition/ExhibitionActorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "match/Cards/CardScriptable.h"
#include "match/Cards/DeckScriptable.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacter.h"

namespace {

ExhibitionActorController::Clip FacialOf(const std::shared_ptr<PlayableCharacter>& character) {
    return character ? character->facialAnimation : nullptr;
}

}  // namespace

void ExhibitionActorController::OnEnable() {
    Listen(GameEvents::ActorResolutionStart, &ExhibitionActorController::OnResolutionStart);
    Listen(GameEvents::ActorResolutionEnd, &ExhibitionActorController::OnResolutionEnd);
    Listen(GameEvents::MatchEnd, &ExhibitionActorController::OnMatchEnd);
    _playerFacial = FacialOf(GlobalSelection::PlayerCharacter());
    _rivalFacial = FacialOf(GlobalSelection::RivalCharacter());
}

void ExhibitionActorController::SetupAnimator(engine::Animator& animator) {
    animatorController.emplace(animator);
    // Needs `playerType` and the faces that `OnEnable` fetched. Without a character the face is
    // null, which leaves the placeholder in place.
    animatorController->ChangeFacialAnimation(EmptyFacial,
                                              playerType == PlayerType::Rival ? _rivalFacial : _playerFacial);
    // While the match loads, rather than in the middle of a resolution.
    const auto& deck = playerType == PlayerType::Rival ? GlobalSelection::BotDeck : GlobalSelection::PlayerDeck;
    if (!deck) return;
    for (const CardPtr& card : deck->cards) {
        if (card && card->animation) animator.Prepare(card->animation);
    }
}

void ExhibitionActorController::OnResolutionStart(int /*currentRounds*/, PlayerType player, bool haveCards) {
    if (player == playerType) Trigger(ResolutionAnimationState(haveCards));
}

void ExhibitionActorController::OnResolutionEnd(int /*currentRounds*/, PlayerType player, bool haveCards) {
    // A round without cards went to `GoToLose` rather than the kickoff, so it gets no return to
    // idle here.
    if (player == playerType && haveCards) Trigger(GoToIdle);
}

void ExhibitionActorController::OnMatchEnd(MatchWinner winner) {
    const MatchWinner thisSide = playerType == PlayerType::Player ? MatchWinner::Player : MatchWinner::Rival;
    // Any result other than a win for this side leads to `GoToLose`.
    Trigger(MatchEndAnimationState(winner == thisSide));
}

void ExhibitionActorController::Trigger(const char* name) {
    animatorController.value().InstanceAnimator().SetTrigger(name);
}

void ExhibitionActorController::OnCardPlayed(const CardPtr& card, PlayerType player) {
    if (player == playerType) PlayTrick(card);
}

void ExhibitionActorController::PlayTrick(const CardPtr& card) {
    if (!card || !card->animation) return;
    trickAnimations.push(card->animation);
    // While a trick is running, the clip just waits in the queue, and the timer fetches it. Only
    // an idle performer has to be started here.
    if (!_isPlayingTrick) GoToNextTrick();
}

void ExhibitionActorController::GoToNextTrick() {
    // This is reached when the last trick's delay is over, so the executing flag drops before that
    // clip has played to its end.
    if (trickAnimations.empty()) return SetIsPlayingTricks(false);
    const Clip trick = trickAnimations.front();
    trickAnimations.pop();

    trickCoroutine.Stop();
    SetIsPlayingTricks(true);
    animatorController.value().PlayTrick(CurrentTrick(), onTrickB, trick);
    // A clip of 2 seconds hands over after 1.4, which leaves 0.6 seconds for the fade into the
    // next.
    trickCoroutine = Run(StopPlayTrick(trick->Length() * NextTrickDelay));
    OnPlayTrick(trick->Length());
    // Flipped last, because the placeholder and the animator's flag must agree for the trick just
    // started. Three queued tricks go to A, B and A.
    onTrickB = !onTrickB;
}

engine::Routine ExhibitionActorController::StopPlayTrick(float waitTime) {
    co_await engine::GameSeconds(waitTime);
    GoToNextTrick();
}

void ExhibitionActorController::SetIsPlayingTricks(bool isPlayingTrick) {
    _isPlayingTrick = isPlayingTrick;
    animatorController.value().SetExecutingTricks(isPlayingTrick);
}
