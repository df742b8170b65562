/*
 * Advances a clock on each overlay pass and draws black at the alpha the curve gives for it, until
 * that alpha drops to 0.
 */
#include "core/Camera/FadeCamera.h"

#include <algorithm>

#include "engine/ui/drawing/Overlay.h"

void FadeCamera::Describe(engine::Type<FadeCamera>& type) {
    type.Field("_timeMultiplier", &FadeCamera::_timeMultiplier);
    type.Field("_fadeCurve", &FadeCamera::_fadeCurve);
    type.Operation("RedoFade", &FadeCamera::RedoFade);
    type.Operation("IncreaseTime", &FadeCamera::IncreaseTime);
    type.Operation("SetTime", &FadeCamera::SetTime);
}

void FadeCamera::OnEnable() {
    Listen(engine::Overlay::Pass, &FadeCamera::OnOverlayPass);
}

void FadeCamera::OnOverlayPass() {
    if (_doneFade) return;
    IncreaseTime(engine::Time::Delta() * _timeMultiplier);
    // `IncreaseTime` has just refreshed `_alpha` through `SetTime`. With the default curve,
    // `_time` 1 gives alpha 0 and ends the fade.
    _doneFade = _alpha <= 0;
}

void FadeCamera::SetTime(float time) {
    _time = time;
    _alpha = _fadeCurve.Evaluate(time);
    engine::Overlay::Fill(engine::Color::Black().WithAlpha(std::clamp(_alpha, 0.0f, 1.0f)));
}

void FadeCamera::RedoFade() {
    _doneFade = false;
    _alpha = 1;
    _time = 0;
}
