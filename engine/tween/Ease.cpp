/*
 * Turns a share of the time into a share of the way. Evaluate settles both ends itself, so the
 * curves only matter in between; for quad, cubic and back just the `In` curve is written out and
 * the others mirror it.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

/// Draws back by a tenth of the way before it sets off.
float Back(float t) {
    constexpr float kPull = 1.7f;
    return t * t * (t + kPull * (t - 1));
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t) {
    // Two half-size copies, the second turned round: with Quad, 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float progress) {
    const float t = progress;
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        // The cosine is zero at the end, so the fading swing meets 1 without a jump.
        case Ease::OutElastic: return 1 - std::exp(-7 * t) * std::cos(6.5f * kPi * t);
        case Ease::Step: return 0;
    }
    return t;
}

}  // namespace engine
