/*
 * Lights a row of pips up to the current round, on enabling and at each RoundStart. The round
 * becomes an index, passes through an optional delay and reaches PlayAnimation, which picks one of
 * three ways to show it. Each way starts with UseNoAnimation, which puts the whole row in its
 * final state; the animated ones then dim the current pip again and let LightUp finish it when the
 * tween completes.
 */
#include "match/UI/Turns/UITurns.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/drawing/Image.h"
#include "match/Flow/MatchManager.h"

using engine::Tween;

void UITurns::UITurn::Describe(engine::Type<UITurn>& type) {
    type.Field("_glow", &UITurn::_glow).Required();
    type.Field("_icon", &UITurn::_icon).Required();
}

engine::Object& UITurns::UITurn::Glow() const {
    return *_glow;
}

engine::Image& UITurns::UITurn::Icon() const {
    return *_icon;
}

bool UITurns::UITurn::operator==(const UITurn& other) const {
    return _glow == other._glow && _icon == other._icon;
}

void UITurns::Describe(engine::Type<UITurns>& type) {
    type.Field("_activeTurn", &UITurns::_activeTurn);
    type.Field("_inactiveTurn", &UITurns::_inactiveTurn);
    type.Field("_showGlow", &UITurns::_showGlow);
    type.Field("_useDelayOnEnable", &UITurns::_useDelayOnEnable);
    type.Field("_delayOnAnimation", &UITurns::_delayOnAnimation).Min(0);
    type.Field("_animationType", &UITurns::_animationType);
    type.Field("_colorTransitionSpeed", &UITurns::_colorTransitionSpeed).Min(0);
    type.Field("_colorTransitionEase", &UITurns::_colorTransitionEase);
    type.Field("_slideTransitionSpeed", &UITurns::_slideTransitionSpeed).Min(0);
    type.Field("_slideTransitionEase", &UITurns::_slideTransitionEase);
    type.Field("_slideHandler", &UITurns::_slideHandler);
    type.Field("_strechPercentage", &UITurns::_strechPercentage).Min(0);
    type.Field("_turns", &UITurns::_turns);
}

int UITurns::CurrentRound() {
    return MatchManager::Instance->CurrentRound();
}

void UITurns::OnCreate() {
    waiterAnimation = _delayOnAnimation;
    // Lights the first pip until OnEnable brings in the real round.
    UseNoAnimation(0);
    if (!_slideHandler) return;
    _slideHandler->SetActive(false);
    _slideHandlerInitialSize = _slideHandler->size;
    // Twice as wide and equally high: 40 by 10 stretches to 80 by 10.
    _slideHandlerTargetSize = {2 * _slideHandlerInitialSize.x, _slideHandlerInitialSize.y};
}

void UITurns::OnEnable() {
    // Rounds count from 1 and pips from 0, so round 3 lights up to index 2.
    UpdateTurns(CurrentRound() - 1, true);
    Listen(GameEvents::RoundStart, &UITurns::OnTurnStart);
}

void UITurns::OnTurnStart(int currentTurn, PlayerType /*player*/) {
    Run(DelayPlayAnimation(currentTurn - 1));
}

void UITurns::UpdateTurns(int turnAmount, bool checkIfOnEnable) {
    // The delay is skipped only on enabling with _useDelayOnEnable off.
    if (!checkIfOnEnable || _useDelayOnEnable) {
        Run(DelayPlayAnimation(turnAmount));
    } else {
        PlayAnimation(turnAmount);
    }
}

engine::Routine UITurns::DelayPlayAnimation(int turnAmount) {
    co_await WaiterAnimaton();
    // Even with a delay of 0, the animation starts no sooner than the end of the frame.
    co_await WaiterEndOfFrame();
    PlayAnimation(turnAmount);
}

void UITurns::PlayAnimation(int turnAmount) {
    switch (_animationType) {
        case UITurnAnimationType::SlideTransition: return UseSlideTransitionAnimation(turnAmount);
        case UITurnAnimationType::ColorTransition: return UseColorTransitionAnimation(turnAmount);
        default: return UseNoAnimation(turnAmount);
    }
}

void UITurns::UseNoAnimation(int turnAmount) {
    for (int index = 0; HasPip(index); ++index) {
        _turns[index].Glow().SetActive(index == turnAmount && _showGlow);
        // For index 2, pips 0 to 2 get the active colour and only pip 2 may glow. An index of -1
        // leaves the row dark, and one past the end lights it all.
        _turns[index].Icon().color = index <= turnAmount ? _activeTurn : _inactiveTurn;
    }
}

void UITurns::UseColorTransitionAnimation(int turnAmount) {
    UseNoAnimation(turnAmount);
    if (!HasPip(turnAmount)) return;

    const UITurn& pip = _turns[turnAmount];
    // UseNoAnimation has just lit this pip, so it goes back to the inactive colour to give the
    // tint a way to go.
    pip.Icon().color = _inactiveTurn;
    Tween::Tint(pip.Icon(), _activeTurn, _colorTransitionSpeed)
        .SetEase(_colorTransitionEase)
        .OnComplete(this, [this, pip] { LightUp(pip); });
}

void UITurns::UseSlideTransitionAnimation(int turnAmount) {
    UseNoAnimation(turnAmount);
    if (!HasPip(turnAmount) || !_slideHandler) return;

    engine::Object& handler = *_slideHandler;
    const UITurn& previous = _turns[std::max(0, turnAmount - 1)];
    const UITurn& pip = _turns[turnAmount];
    handler.SetActive(false);
    // At index 0 the previous pip is clamped to the same one. There is nowhere to slide from, and
    // the pip stays lit as UseNoAnimation left it.
    if (previous == pip) return;

    pip.Icon().color = _inactiveTurn;
    // The highlight is placed on the previous pip while hidden, so it does not flash at its last
    // place.
    handler.SetWorldPosition(previous.Icon().Owner().WorldPosition());
    handler.pivot = SlideHandlerInitialPivot;
    handler.SetActive(true);

    Tween::Value(&handler, 0, 1, StrechAnimationTime(), [&handler](float share) {
        // The pivot is clamped because an ease or a late frame must not push it beyond its two
        // ends.
        handler.pivot = glm::mix(SlideHandlerInitialPivot, SlideHandlerFinalPivot, std::clamp(share, 0.0f, 1.0f));
    });
    Tween::Size(handler, _slideHandlerTargetSize, StrechAnimationTime()).SetPingPong(1);
    Tween::MoveWorld(handler, pip.Icon().Owner().WorldPosition(), _slideTransitionSpeed)
        .SetEase(_slideTransitionEase)
        .OnComplete(this, [this, pip] { LightUp(pip); });
}

void UITurns::LightUp(const UITurn& pip) const {
    pip.Icon().color = _activeTurn;
    pip.Glow().SetActive(_showGlow);
}
