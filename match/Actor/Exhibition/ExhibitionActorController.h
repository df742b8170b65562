#pragma once

#include <memory>
#include <optional>
#include <queue>

#include "engine/scene/Behaviour.h"
#include "match/Actor/Animation/AnimatorController.h"
#include "match/Cards/CardList.h"
#include "match/Flow/Sides.h"

namespace engine {
class ParticleSystem;
}

/// Makes a body act out its side's match: the tricks of its cards in turn, and how it takes each round and the result.
class ExhibitionActorController : public engine::Behaviour {
public:
    using Clip = AnimatorController::Clip;

    // Tricks take turns in two placeholders, so that one can fade into the next.
    static constexpr const char* EmptyTrickA = "Empty trick A";
    static constexpr const char* EmptyTrickB = "Empty trick B";
    static constexpr const char* EmptyFacial = "Empty facial";
    static constexpr const char* GoToKickoff = "GoToKickoff";
    static constexpr const char* GoToIdle = "GoToIdle";
    static constexpr const char* GoToLose = "GoToLose";
    static constexpr const char* GoToWin = "GoToWin";
    /// The share of a trick after which the next may start.
    static constexpr float NextTrickDelay = 0.7f;

    /// Call it right after adding the controller.
    void SetupAnimator(engine::Animator& animator);

    /// Queues the card's trick. No card, or one without a trick, performs nothing.
    void PlayTrick(const CardPtr& card);
    /// The same, when the card is this side's.
    void OnCardPlayed(const CardPtr& card, PlayerType player);
    void GoToNextTrick();
    engine::Routine StopPlayTrick(float waitTime);
    // Not called by the game; kept on purpose.
    bool IsPlayingTrick() const { return _isPlayingTrick; }
    void SetIsPlayingTricks(bool isPlayingTrick);

    /// The placeholder that receives the next trick.
    const char* CurrentTrick() const { return onTrickB ? EmptyTrickB : EmptyTrickA; }
    static const char* ResolutionAnimationState(bool haveCards) { return haveCards ? GoToKickoff : GoToLose; }
    static const char* MatchEndAnimationState(bool actorWon) { return actorWon ? GoToWin : GoToLose; }

protected:
    void OnEnable() override;
    virtual void OnResolutionStart(int currentRounds, PlayerType player, bool haveCards);
    virtual void OnResolutionEnd(int currentRounds, PlayerType player, bool haveCards);
    virtual void OnMatchEnd(MatchWinner winner);
    virtual void OnPlayTrick(float /*animLength*/) {}

    PlayerType playerType = PlayerType::Player;
    std::optional<AnimatorController> animatorController;
    std::queue<Clip> trickAnimations;
    engine::RoutineHandle trickCoroutine;
    bool onTrickB = false;

private:
    void Trigger(const char* name);

    engine::Ref<engine::ParticleSystem> _fireBallEffect;
    Clip _playerFacial;
    Clip _rivalFacial;
    bool _isPlayingTrick = false;
};
