#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/scene/Behaviour.h"

/// A second base for a component that lays card views out in a fan: along a height curve, each turned by the slope of
/// another. Positions along the fan run from 0 to 1.
class CardFan {
public:
    /// At 0.5 a view stands on the container's bottom edge.
    engine::Curve handShape;
    engine::Curve handRotation;
    float cardAnimationLength = 1;
    /// Where it leaves 0 to 1, the views overshoot.
    engine::Curve cardMovementEase;

    /// In degrees, anticlockwise.
    float GetSlopeAngle(float x) const;
    /// Takes the views to the places of the last layout.
    engine::Routine ExecuteHandTween(float seconds);

protected:
    /// Answers the position of a container's child, or nothing for a child that is no view.
    using Spacing = std::function<std::optional<float>(engine::Object& child, int index, int count)>;

    template <class Owner>
    static void DescribeFan(engine::Type<Owner>& type) {
        type.Field("handShape", &CardFan::handShape);
        type.Field("handRotation", &CardFan::handRotation);
        type.Field("cardAnimationLength", &CardFan::cardAnimationLength).Min(0);
        type.Field("cardMovementEase", &CardFan::cardMovementEase);
    }

    /// The position of one of `count` views that share the whole fan.
    static float Spread(int index, int count);

    /// Sends the views from where they are to their places. They move only when `owner` is active and enabled.
    void FanOut(engine::Behaviour& owner, const engine::Object& container, const Spacing& spacing, bool immediate);
    bool IsTweening() const { return _tween.IsRunning(); }

private:
    struct CardTweenInfo {
        engine::Ref<engine::Object> card;
        engine::Vec2 initialPivot, finalPivot;
        engine::Vec2 initialAnchor, finalAnchor;
        engine::Vec2 initialAnchorPos, finalAnchorPos;
        float initialAngle, finalAngle;
    };

    void tweenUpdate(float percent);

    std::vector<CardTweenInfo> _tweens;
    engine::RoutineHandle _tween;
};
