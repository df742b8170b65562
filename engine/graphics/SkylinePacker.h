#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Bitmap.h"

namespace engine {

/// Shares out a square among rectangles that arrive one by one. It keeps the outline of what is taken, and puts each
/// rectangle where its top stays lowest, which leaves far less unused than rows would with pictures of mixed sizes.
class SkylinePacker {
public:
    explicit SkylinePacker(int side) : _side(side), _outline{{0, 0, side}} {}

    /// The bottom-left corner of a free place, if there is one left.
    std::optional<Pixels> Reserve(Pixels size);

private:
    /// A stretch of the outline: from `x`, `width` wide, taken up to `top`.
    struct Step {
        int x, top, width;
    };

    /// How high a rectangle of that width would sit that starts where the step does.
    int BottomAt(std::size_t step, int width) const;

    int _side;
    std::vector<Step> _outline;
};

}  // namespace engine
