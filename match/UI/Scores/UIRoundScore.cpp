/*
 * Drives one label through four separate tweens: the counting text, the move in both axes, the
 * vertical move and the scale. Each play method cancels the tween in its own handle, starts a new
 * one and sends it through Finish, which adds the callback and the ease. SaveTransformValues has
 * to run before a reset or a call without a target, because both fall back on the saved values.
 * Until then these are position 0 and scale 1.
 */
#include "match/UI/Scores/UIRoundScore.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/text/Label.h"

using engine::Tween;
using engine::Vec2;

void UIRoundScore::Describe(engine::Type<UIRoundScore>& type) {
    type.Field("_label", &UIRoundScore::_label).Required();
    type.Field("_defaultAnimationType", &UIRoundScore::_defaultAnimationType);
}

void UIRoundScore::SaveTransformValues() {
    savePosition = _label->Owner().AnchoredPosition();
    saveScale = _label->Owner().scale;
}

void UIRoundScore::ResetScore() {
    tweenScoreIncrease.Cancel();
    lastScore = 0;
    Show(0);
}

void UIRoundScore::ResetPositionTransform() {
    _move.Cancel();
    _verticalMove.Cancel();
    _label->Owner().SetAnchoredPosition(savePosition);
}

void UIRoundScore::ResetScaleTransform() {
    _scale.Cancel();
    _label->Owner().scale = saveScale;
}

void UIRoundScore::ResetTransform() {
    ResetPositionTransform();
    ResetScaleTransform();
}

void UIRoundScore::PlayIncreaseAnimation(int score, float timeToAnimate, Ease ease, Callback callback) {
    tweenScoreIncrease.Cancel();
    // A cancelled count may have stopped halfway, so the label first jumps to that count's goal.
    // If 0 to 10 is cut off at 6, it shows 10 and counts on from there.
    Show(lastScore);
    // In doubles, because a float cannot hold every score.
    const auto count = [label = _label, from = static_cast<double>(lastScore),
                        to = static_cast<double>(score)](float share) {
        // The cast drops the fraction: from 3 to 5, a share of 0.75 gives 4.5 and shows 4.
        label->SetText(std::to_string(static_cast<std::int64_t>(std::lerp(from, to, share))));
    };
    tweenScoreIncrease = Finish(Tween::Value(_label.Get(), 0, 1, timeToAnimate, count), ease, std::move(callback));
    // Set at once and not on completion, so that a call during the count starts from this goal.
    lastScore = score;
}

void UIRoundScore::PlayPositionAnimation(float timeToAnimate, std::optional<Vec2> position, Ease ease,
                                         Callback callback) {
    _move.Cancel();
    _move = Finish(Tween::MoveAnchored(_label->Owner(), position.value_or(savePosition), timeToAnimate), ease,
                   std::move(callback));
}

void UIRoundScore::PlayVerticalPositionAnimation(float timeToAnimate, std::optional<float> positionY, Ease ease,
                                                 Callback callback) {
    _verticalMove.Cancel();
    _verticalMove = Finish(Tween::MoveAnchoredY(_label->Owner(), positionY.value_or(savePosition.y), timeToAnimate),
                           ease, std::move(callback));
}

void UIRoundScore::PlayScaleAnimation(int loopCount, float timeToAnimate, std::optional<Vec2> scale, Ease ease,
                                      Callback callback) {
    PlayScaleAnimation(timeToAnimate, scale, ease, std::move(callback));
    // Has to follow the call above, which replaces the tween in _scale.
    _scale.SetPingPong(loopCount);
}

void UIRoundScore::PlayScaleAnimation(float timeToAnimate, std::optional<Vec2> scale, Ease ease, Callback callback) {
    _scale.Cancel();
    // The depth keeps its scale: at 0 the label's matrix would have no inverse.
    const engine::Vec3 target(scale.value_or(Vec2(saveScale)), saveScale.z);
    _scale = Finish(Tween::Scale(_label->Owner(), target, timeToAnimate), ease, std::move(callback));
}

void UIRoundScore::Show(int score) const {
    _label->SetText(std::to_string(score));
}

Tween UIRoundScore::Finish(const Tween& tween, Ease ease, Callback callback) const {
    // An empty std::function would throw when called, so it is not registered.
    if (callback) tween.OnComplete(_label.Get(), std::move(callback));
    return tween.SetEase(ease.value_or(_defaultAnimationType));
}
