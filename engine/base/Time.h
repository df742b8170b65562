#pragma once

#include <cstdint>

namespace engine {

/// The frame's clocks, in seconds. Game time follows the time scale; real time does not.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    static float Delta() { return _delta; }
    static float RealDelta() { return _realDelta; }
    static double Now() { return _now; }
    static double RealNow() { return _realNow; }
    static std::int64_t Frame() { return _frame; }

    static float Scale() { return _scale; }
    /// Takes effect from the next frame. A negative scale counts as 0.
    static void SetScale(float scale) { _scale = scale > 0 ? scale : 0; }

private:
    friend class FrameLoop;

    /// A stall longer than this does not eat into the player's round.
    static constexpr float kLongestGameStep = 0.25f;

    static void Advance(float realSeconds) {
        _realDelta = realSeconds;
        _delta = (realSeconds < kLongestGameStep ? realSeconds : kLongestGameStep) * _scale;
        _now += _delta;
        _realNow += _realDelta;
        ++_frame;
    }

    static inline float _scale = 1;
    static inline float _delta = 0;
    static inline float _realDelta = 0;
    static inline double _now = 0;
    static inline double _realNow = 0;
    static inline std::int64_t _frame = 0;
};

}  // namespace engine
