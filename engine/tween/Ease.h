#pragma once

namespace engine {

/// How a change is spread over its time. `In` starts gently and `Out` ends gently.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    Step,  ///< nothing until the time is up, then everything
};

/// The share of the way covered at that share of the time: exactly 0 up to the start and exactly 1 from the end.
float Evaluate(Ease ease, float progress);

}  // namespace engine
