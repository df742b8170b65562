#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// A smooth function through keys. Beyond its ends it holds the nearest key's value, unless it loops.
class Curve {
public:
    /// The straight line from (0, 0) to (1, 1).
    Curve() = default;

    /// Reads keys "time value" or "time value slope", separated by commas and in rising time: "0 0, 0.7 1.1, 1 1 0".
    /// A key without a slope takes that of the line through its neighbours. A leading "loop:" repeats the curve.
    static Curve Parse(std::string_view text);

    float Evaluate(float time) const;

private:
    struct Key {
        float time;
        float value;
        float slope;
    };

    std::vector<Key> _keys{{0, 0, 1}, {1, 1, 1}};
    bool _loops = false;
};

}  // namespace engine
