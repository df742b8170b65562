#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Behaviour.h"

namespace _Project::Animation {

/// Pulses its object's scale between two factors, along a curve.
class ScaleAnimationCurve final : public engine::Behaviour {
public:
    static void Describe(engine::Type<ScaleAnimationCurve>& type);

    /// 0 gives `_scaleMin` and 1 gives `_scaleMax`, whichever is the larger.
    void SetScalePercentage(float percentage);

private:
    void OnStart() override;
    void OnFrame() override;

    float _scaleMin = 1.5f;
    float _scaleMax = 1.2f;
    float _velocity = 1;
    bool _saveOriginalScale = false;
    engine::Curve _scaleCurve;
    float _elapsedTime = 0;
    engine::Vec3 _baseScale{1};
};

}  // namespace _Project::Animation
