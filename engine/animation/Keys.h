#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

/// Up to four numbers over time. Beyond its ends it holds the nearest key's value.
class Keys {
public:
    /// Reads "time: value" pairs, separated by commas and in rising time: "0: 0.6, 0.3: 1 OutBack". An ease after a
    /// value says how that value is reached. Without one, the way is smooth and never overshoots a key.
    /// A value is `width` numbers, one number for all of them, `true`, `false` or a colour's "#RRGGBB".
    static Keys Parse(std::string_view text, int width);

    /// Every key without an ease is reached in one jump.
    void MakeStepped();

    Vec4 Evaluate(float time) const;
    float EndTime() const { return _keys.back().time; }

private:
    struct Key {
        float time = 0;
        Vec4 value{0};
        Vec4 slope{0};
        std::optional<Ease> ease;
    };

    void FindSlopes();

    std::vector<Key> _keys;
};

}  // namespace engine
