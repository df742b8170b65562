#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Behaviour.h"

/// Fades the picture in from black, along a curve from time to the black's alpha.
class FadeCamera final : public engine::Behaviour {
public:
    static void Describe(engine::Type<FadeCamera>& type);

    // Not called by the game; kept on purpose.
    void RedoFade();
    void IncreaseTime(float timeIncrease) { SetTime(_time + timeIncrease); }
    /// Also draws the black for this frame.
    void SetTime(float time);

private:
    void OnEnable() override;
    void OnOverlayPass();

    float _timeMultiplier = 1;
    engine::Curve _fadeCurve = engine::Curve::Parse("0 1, 1 0");
    float _alpha = 1;
    bool _doneFade = false;
    float _time = 0;
};
