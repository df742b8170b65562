#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace engine {
class RenderSettings;
}

/// Sets the frame rate from the display's, and can trade sharpness for speed to hold it. It lives across scenes.
class TargetFrameRate final : public engine::Behaviour {
public:
    static constexpr float MaxResolutionScale = 1;

    std::shared_ptr<engine::RenderSettings> qualitySettings;
    float minResolutionScale = 0.5f;
    /// The smallest change of scale that is applied.
    float scaleDifferenceThreshold = 0.04f;
    /// Per second of game time.
    float scaleIncrementSpeed = 0.02f;
    bool enableDynamicResolution = false;
    engine::Ref<engine::Object> debugCanvas;

    static void Describe(engine::Type<TargetFrameRate>& type);

    static float RealFPS() { return 1 / engine::Time::RealDelta(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// The display's refresh rate.
    int _targetFrameRate = 0;
    float _fastTriggerFrameRate = 0;
    float _slowTriggerFrameRate = 0;
    float _currentResolutionScale = 1;
    float _lastResolutionScale = 1;
    float _interpolatedFPS = 0;
};
