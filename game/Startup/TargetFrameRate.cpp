/*
 * Picks a frame rate at the start and, if dynamic resolution is on, steers the render scale by the
 * measured speed. OnStart sets the target and two trigger rates, and OnFrame compares a smoothed
 * rate with them. Below the lower one the scale shrinks, from the upper one on it grows back, and
 * in between it rests.
 */
#include "game/Startup/TargetFrameRate.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/RenderSettings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"

using engine::Time;

namespace {

/// Displays sold as 60 Hz often report a little less.
constexpr int kSlowestFastDisplay = 59;
constexpr int kFallbackFrameRate = 30;
constexpr float kSmoothing = 0.2f;
/// A rate this many times the display's is no real measurement.
constexpr int kImplausibleFactor = 100;

}  // namespace

void TargetFrameRate::Describe(engine::Type<TargetFrameRate>& type) {
    type.Field("qualitySettings", &TargetFrameRate::qualitySettings).Required();
    type.Field("minResolutionScale", &TargetFrameRate::minResolutionScale).Min(0).Max(1);
    type.Field("scaleDifferenceThreshold", &TargetFrameRate::scaleDifferenceThreshold).Min(0);
    type.Field("scaleIncrementSpeed", &TargetFrameRate::scaleIncrementSpeed).Min(0);
    type.Field("enableDynamicResolution", &TargetFrameRate::enableDynamicResolution);
    type.Field("debugCanvas", &TargetFrameRate::debugCanvas);
}

void TargetFrameRate::OnCreate() {
    // Matches the initial value of _lastResolutionScale, so that OnFrame starts from the scale
    // that is really applied.
    qualitySettings->renderScale = MaxResolutionScale;
}

void TargetFrameRate::OnStart() {
    const std::vector<int> rates = engine::Device::RefreshRates();
    _targetFrameRate = rates.empty() ? kFallbackFrameRate : rates.front();

    const bool isFastDisplay = _targetFrameRate >= kSlowestFastDisplay;
    // A 50 Hz display runs at 30 with triggers 29 and 26, while _targetFrameRate stays 50 for the
    // plausibility check in OnFrame.
    engine::Application::SetTargetFrameRate(isFastDisplay ? _targetFrameRate : kFallbackFrameRate);
    _fastTriggerFrameRate = isFastDisplay ? 35 : 29;
    _slowTriggerFrameRate = isFastDisplay ? 32 : 26;

    if (debugCanvas) debugCanvas->SetActive(false);
    if (!enableDynamicResolution) SetEnabled(false);
    Owner().KeepAcrossLoads();
}

void TargetFrameRate::OnFrame() {
    // A frame of no length would leave the smoothed rate infinite for good.
    if (!enableDynamicResolution || Time::RealDelta() <= 0) return;
    // Each frame closes a fifth of the gap. At a steady 60 the value goes 0, 12, 21.6, 29.28, so
    // it starts below the triggers and takes some frames to arrive.
    _interpolatedFPS += (RealFPS() - _interpolatedFPS) * kSmoothing;
    if (_interpolatedFPS < 1 || _interpolatedFPS > static_cast<float>(_targetFrameRate * kImplausibleFactor)) return;

    const float step = scaleIncrementSpeed * Time::Delta();
    if (_interpolatedFPS < _slowTriggerFrameRate) {
        _currentResolutionScale = std::max(minResolutionScale, _currentResolutionScale - step);
    } else if (_interpolatedFPS >= _fastTriggerFrameRate) {
        _currentResolutionScale = std::min(_currentResolutionScale + step, MaxResolutionScale);
    }

    // Compares with the scale last applied, not with the last frame's, so tiny steps add up. At
    // the default speed of 0.02 a second, a threshold of 0.04 takes about two seconds to pass.
    if (std::abs(_currentResolutionScale - _lastResolutionScale) > scaleDifferenceThreshold) {
        _lastResolutionScale = _currentResolutionScale;
        qualitySettings->renderScale = _currentResolutionScale;
    }
}
