#include "engine/text/RasterScale.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How far a moving picture may be scaled before it looks blurred or ragged.
constexpr float kMostMagnified = 1.15f;
constexpr float kMostReduced = 0.65f;
constexpr float kSmallestSharedSize = 16;

/// The next size up in a series that doubles in two steps.
float SharedSize(float pixels) {
    return std::exp2(std::ceil(2 * std::log2(std::max(pixels, kSmallestSharedSize))) / 2);
}

}  // namespace

float RasterScale::Choose(float pixels, std::int64_t frame) {
    const auto isNear = [pixels](float other) { return std::abs(pixels - other) <= pixels * 1e-4f; };
    if (frame > _lastFrame + 1) {
        _stillFrames = kFramesToRest;
    } else {
        _stillFrames = isNear(_lastPixels) ? std::min(_stillFrames + 1, kFramesToRest) : 0;
    }
    _lastFrame = frame;
    _lastPixels = pixels;

    if (IsAtRest()) {
        if (!isNear(_chosen)) _chosen = pixels;
    } else if (pixels > _chosen * kMostMagnified || pixels < _chosen * kMostReduced) {
        _chosen = SharedSize(pixels);
    }
    return _chosen;
}

}  // namespace engine
