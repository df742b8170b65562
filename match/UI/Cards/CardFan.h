#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/scene/Behaviour.h"

/// Lays card views out in a fan: along a height curve, each turned by the slope of another. Positions along the fan
/// run from 0 to 1. It is a field of the component that owns the views.
class CardFan {
public:
    /// Answers the position of a container's child, or nothing for a child that is no view.
    using Spacing = std::function<std::optional<float>(engine::Object& child, int index, int count)>;

    /// At 0.5 a view stands on the container's bottom edge.
    engine::Curve handShape;
    engine::Curve handRotation;
    float cardAnimationLength = 1;
    /// Where it leaves 0 to 1, the views overshoot.
    engine::Curve cardMovementEase;

    static void Describe(engine::Type<CardFan>& type);

    /// The position of one of `count` views that share the whole fan.
    static float Spread(int index, int count);

    /// Sends the views from where they are to their places. They move only when `owner` is active and enabled.
    void RepositionCards(engine::Behaviour& owner, const engine::Object& container, const Spacing& spacing,
                         bool immediate);
    bool IsTweening() const { return _tween.IsRunning(); }
    /// In degrees, anticlockwise.
    float GetSlopeAngle(float x) const;

private:
    struct Pose {
        engine::Vec2 pivot;
        engine::Vec2 anchor;
        engine::Vec2 anchorPos;
        float angle;
    };
    struct CardTweenInfo {
        engine::Ref<engine::Object> card;
        Pose initial;
        Pose final;
    };

    engine::Routine ExecuteHandTween(float seconds);
    void TweenUpdate(float percent);

    std::vector<CardTweenInfo> _tweens;
    engine::RoutineHandle _tween;
};
