/*
 * Scales its object each frame by a factor read from a curve at the running time.
 */
#include "core/Animation/ScaleAnimationCurve.h"

namespace _Project::Animation {

void ScaleAnimationCurve::Describe(engine::Type<ScaleAnimationCurve>& type) {
    type.Field("_scaleMin", &ScaleAnimationCurve::_scaleMin);
    type.Field("_scaleMax", &ScaleAnimationCurve::_scaleMax);
    type.Field("_velocity", &ScaleAnimationCurve::_velocity);
    type.Field("_saveOriginalScale", &ScaleAnimationCurve::_saveOriginalScale);
    type.Field("_scaleCurve", &ScaleAnimationCurve::_scaleCurve);
    type.Operation("SetScalePercentage", &ScaleAnimationCurve::SetScalePercentage);
}

void ScaleAnimationCurve::OnStart() {
    // Without this the base stays 1, and the object's own scale is replaced by the bare factor.
    if (_saveOriginalScale) _baseScale = Owner().scale;
}

void ScaleAnimationCurve::OnFrame() {
    _elapsedTime += engine::Time::Delta();
    SetScalePercentage(_scaleCurve.Evaluate(_elapsedTime * _velocity));
}

void ScaleAnimationCurve::SetScalePercentage(float percentage) {
    // Not clamped: with the defaults 1.5 and 1.2, 0.5 gives 1.35 and 2 gives 0.9.
    Owner().scale = _baseScale * (_scaleMin + (_scaleMax - _scaleMin) * percentage);
}

}  // namespace _Project::Animation
