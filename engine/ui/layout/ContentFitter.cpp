/*
 * Asks a graphic for its preferred size within a width limit and resizes the object to that plus
 * padding.
 */
#include "engine/ui/layout/ContentFitter.h"

#include "engine/ui/drawing/Graphic.h"

namespace engine {

void ContentFitter::Describe(Type<ContentFitter>& type) {
    type.Field("graphic", &ContentFitter::graphic);
    type.Field("fit", &ContentFitter::fit);
    type.Field("padding", &ContentFitter::padding);
    type.Field("minSize", &ContentFitter::minSize).Min(0);
    type.Field("maxSize", &ContentFitter::maxSize).Min(0);
}

void ContentFitter::OnCreate() {
    if (!graphic) graphic = Owner().Require<Graphic>();
}

void ContentFitter::Arrange() {
    if (!graphic) return;
    // With only the height fitted, the graphic is measured against the width the object already
    // has, since that width stays.
    const float width = fit == Fit::Height ? Owner().LocalRect().Width() : maxSize.x;
    Resize(fit, glm::clamp(graphic->PreferredSize(width - padding.x) + padding, minSize, maxSize));
}

}  // namespace engine
