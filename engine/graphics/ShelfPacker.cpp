/*
 * Places rectangles from left to right on shelves stacked upwards, and never moves one or takes it
 * back.
 */
#include "engine/graphics/ShelfPacker.h"

namespace engine {

std::optional<Pixels> ShelfPacker::Reserve(Pixels size) {
    if (size.x > _side) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = size.y <= shelf.height && shelf.used + size.x <= _side;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().bottom + _shelves.back().height;
    // For a height of 10 the limit is 15: a shelf 16 high is used only if no new one fits on top.
    const bool wasteful = !best || best->height > size.y * 3 / 2;
    if (wasteful && top + size.y <= _side) best = &_shelves.emplace_back(Shelf{top, size.y, 0});
    if (!best) return std::nullopt;

    best->used += size.x;
    return Pixels(best->used - size.x, best->bottom);
}

}  // namespace engine
