/*
 * Drives the two score numbers from the resolution events. A side's start moves its number forward
 * after a delay, each visible card makes it count and pulse, the side's end plays the closing
 * move, and the end of the turn sends both numbers out. The resting transforms are saved once in
 * OnCreate, and OnEnable returns to them before it starts to listen. The scores themselves are
 * read from MatchManager and not stored here.
 */
#include "match/UI/Scores/UIRoundResolutionScores.h"

#include <algorithm>
#include <cmath>

#include "core/Audio/AudioController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "match/Flow/MatchManager.h"

using engine::Vec2;

void UIRoundResolutionScores::Describe(engine::Type<UIRoundResolutionScores>& type) {
    using Self = UIRoundResolutionScores;
    type.Field("_hypeincreaseAudio", &Self::_hypeincreaseAudio);
    type.Field("_publicCheeringAudio", &Self::_publicCheeringAudio);
    type.Field("_customGroup", &Self::_customGroup);
    type.Field("_playerScore", &Self::_playerScore);
    type.Field("_rivalScore", &Self::_rivalScore);
    type.Field("_minTime", &Self::_minTime).Min(0);
    type.Field("_maxTime", &Self::_maxTime).Min(0);
    type.Field("_maxScoreToCheck", &Self::_maxScoreToCheck);
    type.Field("_scaleAnimationLength", &Self::_scaleAnimationLength).Min(0);
    type.Field("_scaleLoopCount", &Self::_scaleLoopCount);
    type.Field("_scaleTargetSize", &Self::_scaleTargetSize);
    type.Field("_delayStartPositionIn", &Self::_delayStartPositionIn).Min(0);
    type.Field("_animationLengthPositionInStart", &Self::_animationLengthPositionInStart).Min(0);
    type.Field("_animationLengthPositionInFinish", &Self::_animationLengthPositionInFinish).Min(0);
    type.Field("_targetPositionIn", &Self::_targetPositionIn);
    type.Field("_leanPositionIn", &Self::_leanPositionIn);
    type.Field("_animationLengthPositionOut", &Self::_animationLengthPositionOut).Min(0);
    type.Field("_targetPositionOut", &Self::_targetPositionOut);
    type.Field("_leanPositionOut", &Self::_leanPositionOut);
}

// Saved only at creation, before any animation has moved the numbers. Saving on each enable would
// take over whatever pose the last round left.
void UIRoundResolutionScores::OnCreate() {
    _playerScore.SaveTransformValues();
    _rivalScore.SaveTransformValues();
}

void UIRoundResolutionScores::OnEnable() {
    ResetScores();
    ResetTransforms();
    Listen(GameEvents::CardTurnAnimationVisible, &UIRoundResolutionScores::OnCardAnimationVisible);
    Listen(GameEvents::ActorResolutionStart, &UIRoundResolutionScores::OnActorResolutionStart);
    Listen(GameEvents::ActorResolutionEnd, &UIRoundResolutionScores::OnActorResolutionEnd);
    Listen(GameEvents::TurnResolutionEnd, &UIRoundResolutionScores::OnLastResolutionEnd);
}

int UIRoundResolutionScores::GetScore(PlayerType side) {
    return MatchManager::Instance->RoundScore(side);
}

// Only x is mirrored: a target of (300, -50) stays so for the rival and becomes (-300, -50) for
// the player.
Vec2 UIRoundResolutionScores::GetRoundScoreTargetPosition(PlayerType side) const {
    return {side == PlayerType::Rival ? _targetPositionIn.x : -_targetPositionIn.x, _targetPositionIn.y};
}

// Maps the score onto the range from _minTime to _maxTime. With times of 0.5 and 2 and a limit of
// 100, a score of 50 takes 1.25 seconds, and 250 is clamped to 2. A limit of 0 gives _minTime
// instead of dividing by zero.
float UIRoundResolutionScores::GetIncreaseScoreAnimationTime(int score) const {
    const float share = _maxScoreToCheck == 0 ? 0 : static_cast<float>(score) / static_cast<float>(_maxScoreToCheck);
    return std::lerp(_minTime, _maxTime, std::clamp(share, 0.0f, 1.0f));
}

void UIRoundResolutionScores::ResetScores() {
    _playerScore.ResetScore();
    _rivalScore.ResetScore();
}

void UIRoundResolutionScores::ResetTransforms() {
    _playerScore.ResetTransform();
    _rivalScore.ResetTransform();
}

void UIRoundResolutionScores::OnActorResolutionStart(int /*currentRounds*/, PlayerType player, bool /*haveCards*/) {
    Run(DelayScoreForInPoisition(_delayStartPositionIn, &GetRoundScoreUI(player), GetRoundScoreTargetPosition(player)));
}

engine::Routine UIRoundResolutionScores::DelayScoreForInPoisition(float delay, UIRoundScore* roundScore, Vec2 target) {
    co_await engine::GameSeconds(delay);
    AnimateScoreIn(*roundScore, target);
}

void UIRoundResolutionScores::AnimateScoreIn(UIRoundScore& roundScore, Vec2 target) const {
    roundScore.PlayPositionAnimation(_animationLengthPositionInStart, target, _leanPositionIn);
}

void UIRoundResolutionScores::OnCardAnimationVisible(PlayerType playerType) {
    const int score = GetScore(playerType);
    UIRoundScore& number = GetRoundScoreUI(playerType);
    // Also runs later, as the callback of the pulses, when this component may be gone; hence the
    // checked reference instead of a plain this.
    const auto grow = [self = engine::Ref(this), playerType] {
        if (!self) return;
        self->GetRoundScoreUI(playerType).PlayScaleAnimation(self->_scaleAnimationLength, Vec2(self->_scaleTargetSize));
    };
    // With nothing to count up to, the number only grows, without sound or pulses.
    if (score <= 0) return grow();

    Play(_publicCheeringAudio);
    Play(_hypeincreaseAudio);
    number.PlayIncreaseAnimation(score, GetIncreaseScoreAnimationTime(score));
    // The previous card may have left the number grown, so the scale is reset for the pulses to
    // start from the resting size. When they finish, grow leaves it large again.
    number.ResetScaleTransform();
    number.PlayScaleAnimation(_scaleLoopCount, _scaleAnimationLength, Vec2(_scaleTargetSize), {}, grow);
}

// The move and the scale share one length, so both finish together.
void UIRoundResolutionScores::OnActorResolutionEnd(int /*currentRounds*/, PlayerType player, bool /*haveCards*/) {
    UIRoundScore& number = GetRoundScoreUI(player);
    number.PlayPositionAnimation(_animationLengthPositionInFinish, {}, _leanPositionIn);
    number.PlayScaleAnimation(_animationLengthPositionInFinish);
}

// Both numbers leave at the same time, and only the y of the target is used, so each keeps to its
// own side.
void UIRoundResolutionScores::OnLastResolutionEnd() {
    for (UIRoundScore* number : {&_playerScore, &_rivalScore}) {
        number->PlayVerticalPositionAnimation(_animationLengthPositionOut, _targetPositionOut.y, _leanPositionOut);
    }
}

void UIRoundResolutionScores::Play(const std::shared_ptr<engine::AudioClip>& sound) const {
    AudioController::Instance().Play(sound, AudioController::SoundType::SoundEffect2D, /*volume=*/1, /*loop=*/false,
                                     /*exclusiveSound=*/true, /*duration=*/0, /*pitch=*/1, /*panStereo=*/0,
                                     _customGroup);
}
