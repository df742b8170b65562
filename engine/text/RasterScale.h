#pragma once

#include <cstdint>

namespace engine {

/// Chooses how many pixels to the em a label's glyphs are drawn with: exactly as many as it has on screen while it
/// rests, and one of a few shared sizes while it grows or shrinks, so that an animation does not draw new glyphs in
/// every frame.
class RasterScale {
public:
    /// Call it each time the label is drawn, with its size on screen.
    float Choose(float pixels, std::int64_t frame);
    bool IsAtRest() const { return _stillFrames == kFramesToRest; }

private:
    static constexpr int kFramesToRest = 3;

    float _chosen = 0;
    float _lastPixels = 0;
    std::int64_t _lastFrame = -2;
    int _stillFrames = 0;
};

}  // namespace engine
