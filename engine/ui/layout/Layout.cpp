/*
 * Keeps the enabled layouts in one shared list and arranges either the whole list or the part on
 * and below an object. Both ways go through `ArrangeAll`, which orders the layouts by their depth
 * in the hierarchy and runs each twice. Derived layouts use `Resize` to set their object's size.
 */
#include "engine/ui/layout/Layout.h"

#include <algorithm>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct Enabled {
    std::vector<Layout*> layouts;
};

int DepthOf(const Object& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

}  // namespace

void Layout::Rebuild(Object& object) {
    std::vector<Layout*> layouts;
    for (Layout* layout : Immortal<Enabled>().layouts) {
        const Object* above = &layout->Owner();
        while (above && above != &object) above = above->Parent();
        if (above) layouts.push_back(layout);
    }
    ArrangeAll(layouts);
}

void Layout::RebuildAll() {
    ArrangeAll(Immortal<Enabled>().layouts);
}

void Layout::ArrangeAll(const std::vector<Layout*>& layouts) {
    std::vector<std::pair<int, Layout*>> byDepth;
    byDepth.reserve(layouts.size());
    for (Layout* layout : layouts) byDepth.emplace_back(DepthOf(layout->Owner()), layout);
    // Being stable, the sort keeps layouts of equal depth, such as several on one object, in the
    // order they were enabled.
    std::stable_sort(byDepth.begin(), byDepth.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    // Room is handed down, then the sizes of contents are handed up.
    for (auto entry = byDepth.begin(); entry != byDepth.end(); ++entry) entry->second->Arrange();
    for (auto entry = byDepth.rbegin(); entry != byDepth.rend(); ++entry) entry->second->Arrange();
}

void Layout::OnEnable() {
    Immortal<Enabled>().layouts.push_back(this);
}

void Layout::OnDisable() {
    std::erase(Immortal<Enabled>().layouts, this);
}

void Layout::Resize(Fit fit, Vec2 size) {
    if (fit == Fit::None) return;
    Object& object = Owner();
    const Vec2 parentSize = object.Parent() ? object.Parent()->LocalRect().Size() : Vec2(0);
    // `size` is what an object adds to the span between its anchors. To be 300 wide with anchors 0
    // and 1 in a parent of 800, it needs 300 - 800 = -500.
    const Vec2 added = size - parentSize * (object.anchorMax - object.anchorMin);
    if (fit != Fit::Height) object.size.x = added.x;
    if (fit != Fit::Width) object.size.y = added.y;
}

}  // namespace engine
