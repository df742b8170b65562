#pragma once

#include <optional>
#include <vector>

#include "engine/platform/FramePacer.h"
#include "tests/bench/Clock.h"

namespace engine {
class Window;
}

namespace bench {

/// The process's resident memory, now and at its most so far.
struct Resident {
    double megabytes = 0, mostMegabytes = 0;
};
Resident ResidentNow();

/// Runs frames as the application does, paced by the real clock, and keeps what each one cost.
class FrameRecorder {
public:
    struct Frame {
        /// Until its last pixel was drawn.
        double milliseconds = 0;
        /// The same without the drawing phase.
        double logicMilliseconds = 0;
        int drawCalls = 0;
        int triangles = 0;
    };

    /// With `isTracing`, each frame is also written to standard error.
    FrameRecorder(engine::Window& window, bool isTracing);

    void RunFrame();

    /// The least value that this share of all frames stays within.
    double Percentile(double Frame::*figure, double share) const;
    int Most(int Frame::*figure) const;
    /// From a request for a scene to its first finished frame.
    double LongestSceneLoad() const { return _longestSceneLoad; }

private:
    void FollowSceneLoad(Clock::time_point frameStart);

    engine::Window& _window;
    bool _isTracing;
    engine::FramePacer _pacer{Clock::now()};
    std::vector<Frame> _frames;
    std::optional<Clock::time_point> _loadRequested;
    double _longestSceneLoad = 0;
};

}  // namespace bench
