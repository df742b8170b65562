#include "engine/graphics/SkylinePacker.h"

#include <algorithm>

namespace engine {

int SkylinePacker::BottomAt(std::size_t step, int width) const {
    int bottom = 0;
    for (std::size_t i = step; width > 0; width -= _outline[i].width, ++i) bottom = std::max(bottom, _outline[i].top);
    return bottom;
}

std::optional<Pixels> SkylinePacker::Reserve(Pixels size) {
    if (size.x <= 0 || size.y <= 0 || size.x > _side || size.y > _side) return std::nullopt;

    std::optional<Pixels> best;
    for (std::size_t i = 0; i < _outline.size() && _outline[i].x + size.x <= _side; ++i) {
        const int bottom = BottomAt(i, size.x);
        if (bottom + size.y <= _side && (!best || bottom < best->y)) best = Pixels(_outline[i].x, bottom);
    }
    if (!best) return std::nullopt;

    // The new step replaces what it covers; a step that it covers in part keeps the rest.
    const int left = best->x, right = best->x + size.x;
    std::vector<Step> outline;
    outline.reserve(_outline.size() + 2);
    const auto add = [&](Step step) {
        if (step.width <= 0) return;
        if (!outline.empty() && outline.back().top == step.top) {
            outline.back().width += step.width;
        } else {
            outline.push_back(step);
        }
    };
    bool placed = false;
    for (const Step& step : _outline) {
        const int end = step.x + step.width;
        if (end <= left || step.x >= right) {
            if (step.x >= right && !placed) add({left, best->y + size.y, size.x}), placed = true;
            add(step);
            continue;
        }
        add({step.x, step.top, left - step.x});
        if (!placed) add({left, best->y + size.y, size.x}), placed = true;
        add({right, step.top, end - right});
    }
    if (!placed) add({left, best->y + size.y, size.x});
    _outline = std::move(outline);
    return best;
}

}  // namespace engine
