#pragma once

#include <algorithm>
#include <chrono>
#include <utility>

namespace engine {

/// Keeps frames on a steady beat. Oversleeping a little does not lower the rate, and a stall is not made up for.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point now) : _due(now), _lastFrame(now) {}

    /// Ask once a frame. A rate of zero or less means no waiting.
    Clock::time_point NextFrameDue(int framesPerSecond) {
        if (framesPerSecond > 0) _due += Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
        return _due = std::max(_due, _lastFrame);
    }

    /// Answers the seconds since the last frame began.
    float BeginFrame(Clock::time_point now) {
        return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
    }

private:
    Clock::time_point _due;
    Clock::time_point _lastFrame;
};

}  // namespace engine
