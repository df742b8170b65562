/*
 * Keeps the taken area as steps from left to right, tries a rectangle at the start of each step,
 * and rebuilds the outline around the lowest place found.
 */
#include "engine/graphics/SkylinePacker.h"

#include <algorithm>

namespace engine {

int SkylinePacker::BottomAt(std::size_t step, int width) const {
    int bottom = 0;
    // The rectangle rests on the highest step it spans. It must end within the side, or the loop
    // runs past the last step.
    for (std::size_t i = step; width > 0; width -= _outline[i].width, ++i) bottom = std::max(bottom, _outline[i].top);
    return bottom;
}

std::optional<Pixels> SkylinePacker::Reserve(Pixels size) {
    if (size.x <= 0 || size.y <= 0 || size.x > _side || size.y > _side) return std::nullopt;

    std::optional<Pixels> best;
    for (std::size_t i = 0; i < _outline.size() && _outline[i].x + size.x <= _side; ++i) {
        const int bottom = BottomAt(i, size.x);
        // Among equally low places the leftmost wins.
        if (bottom + size.y <= _side && (!best || bottom < best->y)) best = Pixels(_outline[i].x, bottom);
    }
    if (!best) return std::nullopt;

    // The new step replaces the steps it covers; one that reaches beyond it keeps the rest. It always begins where a
    // step begins.
    const int left = best->x, right = best->x + size.x;
    std::vector<Step> outline;
    outline.reserve(_outline.size() + 1);
    const auto add = [&](Step step) {
        if (step.width <= 0) return;
        if (!outline.empty() && outline.back().top == step.top) {
            outline.back().width += step.width;
        } else {
            outline.push_back(step);
        }
    };
    for (const Step& step : _outline) {
        const int end = step.x + step.width;
        if (end <= left || step.x >= right) {
            add(step);
            continue;
        }
        // With a side of 10 and nothing taken, a 4 by 3 rectangle gives {0, 3, 4} and then the
        // rest, {4, 0, 6}. Steps covered whole leave no width, and `add` drops them.
        if (step.x == left) add({left, best->y + size.y, size.x});
        add({right, step.top, end - right});
    }
    _outline = std::move(outline);
    return best;
}

}  // namespace engine
