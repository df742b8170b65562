#pragma once

#include <functional>
#include <optional>

#include "engine/data/Type.h"
#include "engine/tween/Tween.h"

namespace engine {
class Label;
}

/// One side's round score on screen, with the ways it counts, moves and swells.
/// A position or scale that is left out means the saved one, and an ease that is left out the default.
class UIRoundScore {
public:
    using Ease = std::optional<engine::Ease>;
    using Callback = std::function<void()>;

    static void Describe(engine::Type<UIRoundScore>& type);

    void SaveTransformValues();
    // These also end what is under way, which would else undo them.
    void ResetScore();
    void ResetPositionTransform();
    void ResetScaleTransform();
    void ResetTransform();

    /// Counts on from the score that the previous count was heading for.
    void PlayIncreaseAnimation(int score, float timeToAnimate, Ease ease = {}, Callback callback = {});
    void PlayPositionAnimation(float timeToAnimate, std::optional<engine::Vec2> position = {}, Ease ease = {},
                               Callback callback = {});
    void PlayVerticalPositionAnimation(float timeToAnimate, std::optional<float> positionY = {}, Ease ease = {},
                                       Callback callback = {});
    /// There and back, `loopCount` times.
    void PlayScaleAnimation(int loopCount, float timeToAnimate, std::optional<engine::Vec2> scale = {}, Ease ease = {},
                            Callback callback = {});
    void PlayScaleAnimation(float timeToAnimate, std::optional<engine::Vec2> scale = {}, Ease ease = {},
                            Callback callback = {});

private:
    void Show(int score) const;
    engine::Tween Finish(const engine::Tween& tween, Ease ease, Callback callback) const;

    engine::Ref<engine::Label> _label;
    engine::Ease _defaultAnimationType = engine::Ease::Linear;
    engine::Vec2 savePosition{0};
    engine::Vec3 saveScale{1};
    int lastScore = 0;
    engine::Tween tweenScoreIncrease;
    engine::Tween _move;
    engine::Tween _verticalMove;
    engine::Tween _scale;
};
