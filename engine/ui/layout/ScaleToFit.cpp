#include "engine/ui/layout/ScaleToFit.h"

#include <algorithm>

namespace engine {

void ScaleToFit::Describe(Type<ScaleToFit>& type) {
    type.Field("designSize", &ScaleToFit::designSize).Min(0);
}

// At once, because what is enabled below it may measure the screen before the first layout.
void ScaleToFit::OnEnable() {
    Layout::OnEnable();
    Arrange();
}

void ScaleToFit::Arrange() {
    Object& object = Owner();
    const Rect parent = object.Parent() ? object.Parent()->LocalRect() : Rect{};
    if (parent.IsEmpty()) return;

    const bool covers = designSize != Vec2(0);
    const Vec2 room = parent.Size() / glm::max(covers ? designSize : object.size, 1.0f);
    const float scale = std::min({1.0f, room.x, room.y});
    object.scale = {scale, scale, 1};
    if (!covers) return;
    object.SetAnchor(object.pivot);
    object.size = parent.Size() / scale;
}

}  // namespace engine
