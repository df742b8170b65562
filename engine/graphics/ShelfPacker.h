#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Bitmap.h"

namespace engine {

/// Shares out a square among rectangles, in rows of those that are about equally high.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : _side(side) {}

    /// The bottom-left corner of a free place, if there is one left.
    std::optional<Pixels> Reserve(Pixels size);

private:
    struct Shelf {
        int bottom, height, used;
    };

    int _side;
    std::vector<Shelf> _shelves;
};

}  // namespace engine
