#include "match/UI/Cards/CardFan.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

using engine::Object;

namespace {

constexpr engine::Vec2 kBottomCentre{0.5f, 0};
constexpr float kSlopeStep = 0.0001f;

}  // namespace

void CardFan::Describe(engine::Type<CardFan>& type) {
    type.Field("handShape", &CardFan::handShape);
    type.Field("handRotation", &CardFan::handRotation);
    type.Field("cardAnimationLength", &CardFan::cardAnimationLength).Min(0);
    type.Field("cardMovementEase", &CardFan::cardMovementEase);
}

float CardFan::Spread(int index, int count) {
    return static_cast<float>(index + 1) / static_cast<float>(count + 1);
}

void CardFan::RepositionCards(engine::Behaviour& owner, const Object& container, const Spacing& spacing,
                              bool immediate) {
    _tween.Stop();
    _tweens.clear();

    const int count = container.ChildCount();
    for (int index = 0; index < count; ++index) {
        Object& view = container.Child(index);
        const std::optional<float> t = spacing(view, index, count);
        if (!t) continue;
        const Pose now{view.pivot, view.anchorMin, view.AnchoredPosition(), view.EulerAngles().z};
        const Pose place{kBottomCentre, {*t, handShape.Evaluate(*t) - 0.5f}, {0, 0}, GetSlopeAngle(*t)};
        _tweens.push_back({view, now, place});
    }

    if (_tweens.empty() || !owner.IsActiveAndEnabled()) return;
    _tween = owner.Run(ExecuteHandTween(immediate ? 0 : cardAnimationLength));
}

float CardFan::GetSlopeAngle(float x) const {
    const float x0 = std::max(x - kSlopeStep, 0.0f);
    const float x1 = std::min(x + kSlopeStep, 1.0f);
    return glm::degrees(std::atan2(handRotation.Evaluate(x1) - handRotation.Evaluate(x0), x1 - x0));
}

engine::Routine CardFan::ExecuteHandTween(float seconds) {
    for (float elapsed = 0; seconds > 0 && elapsed <= seconds; elapsed += engine::Time::Delta()) {
        TweenUpdate(elapsed / seconds);
        co_await engine::EndOfFrame();
    }
    TweenUpdate(1);
}

void CardFan::TweenUpdate(float percent) {
    const float share = cardMovementEase.Evaluate(percent);
    for (const auto& [view, from, to] : _tweens) {
        if (!view) continue;
        view->pivot = glm::mix(from.pivot, to.pivot, share);
        view->SetAnchor(glm::mix(from.anchor, to.anchor, share));
        view->SetAnchoredPosition(glm::mix(from.anchorPos, to.anchorPos, share));

        engine::Vec3 angles = view->EulerAngles();
        angles.z = glm::mix(from.angle, to.angle, share);
        view->SetEulerAngles(angles);
    }
}
