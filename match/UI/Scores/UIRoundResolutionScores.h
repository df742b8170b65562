#pragma once

#include <memory>

#include "core/Events/GameEvents.h"
#include "engine/scene/Behaviour.h"
#include "match/UI/Scores/UIRoundScore.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
}  // namespace engine

/// The two round scores while the boards resolve. A side's number comes forward for its turn, and counts up to the
/// crowd's cheers with each card. Enable it anew for every round.
class UIRoundResolutionScores final : public engine::Behaviour {
public:
    static void Describe(engine::Type<UIRoundResolutionScores>& type);

    static int GetScore(PlayerType side);
    static int PlayerRoundScore() { return GetScore(PlayerType::Player); }
    static int RivalRoundScore() { return GetScore(PlayerType::Rival); }
    UIRoundScore& GetRoundScoreUI(PlayerType side) { return side == PlayerType::Rival ? _rivalScore : _playerScore; }
    engine::Vec2 GetRoundScoreTargetPosition(PlayerType side) const;
    /// A higher score takes longer to count up to.
    float GetIncreaseScoreAnimationTime(int score) const;

    void ResetScores();
    void ResetTransforms();
    /// `roundScore` is one of this component's two.
    engine::Routine DelayScoreForInPoisition(float delay, UIRoundScore* roundScore, engine::Vec2 target);
    void AnimateScoreIn(UIRoundScore& roundScore, engine::Vec2 target) const;

    void OnActorResolutionStart(int currentRounds, PlayerType player, bool haveCards);
    void OnCardAnimationVisible(PlayerType playerType);
    void OnActorResolutionEnd(int currentRounds, PlayerType player, bool haveCards);
    void OnLastResolutionEnd();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Play(const std::shared_ptr<engine::AudioClip>& sound) const;

    std::shared_ptr<engine::AudioClip> _hypeincreaseAudio;
    std::shared_ptr<engine::AudioClip> _publicCheeringAudio;
    std::shared_ptr<engine::AudioMixerGroup> _customGroup;
    UIRoundScore _playerScore;
    UIRoundScore _rivalScore;

    float _minTime = 0;
    float _maxTime = 0;
    int _maxScoreToCheck = 100;

    float _scaleAnimationLength = 0;
    int _scaleLoopCount = 1;
    float _scaleTargetSize = 1.5f;

    float _delayStartPositionIn = 0;
    float _animationLengthPositionInStart = 0;
    float _animationLengthPositionInFinish = 0;
    /// The rival's; the player's is its mirror image.
    engine::Vec3 _targetPositionIn{0};
    engine::Ease _leanPositionIn = engine::Ease::Linear;

    float _animationLengthPositionOut = 0;
    engine::Vec3 _targetPositionOut{0};
    engine::Ease _leanPositionOut = engine::Ease::Linear;
};
