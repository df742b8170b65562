/*
 * Moves the views of a container to places along a fan. `FanOut` asks the caller for each child's
 * position, records where the view stands and where it belongs, and starts a routine that blends
 * between the two. The anchor does the placing, so the anchored position ends at zero. A new
 * layout replaces the one under way.
 */
#include "match/UI/Cards/CardFan.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

using engine::Object;

namespace {

constexpr engine::Vec2 kBottomCentre{0.5f, 0};
constexpr float kSlopeStep = 0.0001f;

}  // namespace

float CardFan::Spread(int index, int count) {
    // The ends stay free: three views stand at 0.25, 0.5 and 0.75.
    return static_cast<float>(index + 1) / static_cast<float>(count + 1);
}

void CardFan::FanOut(engine::Behaviour& owner, const Object& container, const Spacing& spacing, bool immediate) {
    // The routine reads `_tweens`, so it stops before the list is emptied.
    _tween.Stop();
    _tweens.clear();

    const int count = container.ChildCount();
    for (int index = 0; index < count; ++index) {
        Object& view = container.Child(index);
        const std::optional<float> t = spacing(view, index, count);
        if (!t) continue;
        _tweens.push_back({.card = view,
                           .initialPivot = view.pivot,
                           .finalPivot = kBottomCentre,
                           .initialAnchor = view.anchorMin,
                           .finalAnchor = {*t, handShape.Evaluate(*t) - 0.5f},
                           .initialAnchorPos = view.AnchoredPosition(),
                           .finalAnchorPos = {0, 0},
                           .initialAngle = view.EulerAngles().z,
                           .finalAngle = GetSlopeAngle(*t)});
    }

    if (_tweens.empty() || !owner.IsActiveAndEnabled()) return;
    _tween = owner.Run(ExecuteHandTween(immediate ? 0 : cardAnimationLength));
}

float CardFan::GetSlopeAngle(float x) const {
    // Clamping keeps both samples on the curve. At 0 the slope is taken over one step instead of
    // two, and a slope of 1 gives 45 degrees.
    const float x0 = std::max(x - kSlopeStep, 0.0f);
    const float x1 = std::min(x + kSlopeStep, 1.0f);
    return glm::degrees(std::atan2(handRotation.Evaluate(x1) - handRotation.Evaluate(x0), x1 - x0));
}

engine::Routine CardFan::ExecuteHandTween(float seconds) {
    for (float elapsed = 0; seconds > 0 && elapsed <= seconds; elapsed += engine::Time::Delta()) {
        tweenUpdate(elapsed / seconds);
        co_await engine::EndOfFrame();
    }
    // The loop can end short of 1, and with a length of zero it does not run at all.
    tweenUpdate(1);
}

void CardFan::tweenUpdate(float percent) {
    const float share = cardMovementEase.Evaluate(percent);
    for (const CardTweenInfo& tween : _tweens) {
        if (!tween.card) continue;
        Object& view = *tween.card;
        view.pivot = glm::mix(tween.initialPivot, tween.finalPivot, share);
        view.SetAnchor(glm::mix(tween.initialAnchor, tween.finalAnchor, share));
        view.SetAnchoredPosition(glm::mix(tween.initialAnchorPos, tween.finalAnchorPos, share));

        engine::Vec3 angles = view.EulerAngles();
        angles.z = glm::mix(tween.initialAngle, tween.finalAngle, share);
        view.SetEulerAngles(angles);
    }
}
