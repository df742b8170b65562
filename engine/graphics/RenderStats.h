#pragma once

namespace engine {

/// What has been sent to the graphics device since the current, or else the last, frame's drawing began.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;

    static RenderStats& Frame() {
        static RenderStats stats;
        return stats;
    }
};

}  // namespace engine
