/*
 * Sizes root canvases to the screen and starts the sorting order and clip that objects below a
 * canvas inherit. Enabled canvases stand in a shared roster, from which the roots are listed and
 * fitted. Fitting comes before the layouts are rebuilt, so that these meet the new sizes.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/base/Immortal.h"
#include "engine/base/Roster.h"
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Placement.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("sortingOrder", &Canvas::sortingOrder);
    type.Field("overrideSorting", &Canvas::overrideSorting);
}

void Canvas::ForceUpdate() {
    Immortal<Roster<Canvas>>().ForEach([](Canvas& canvas) { canvas.FitScreen(); });
    Layout::RebuildAll();
}

std::vector<Canvas*> Canvas::Roots() {
    std::vector<Canvas*> roots;
    Immortal<Roster<Canvas>>().ForEach([&](Canvas& canvas) {
        if (canvas.IsRoot()) roots.push_back(&canvas);
    });
    return roots;
}

bool Canvas::IsRoot() const {
    const Object* parent = Owner().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::Influence(Placement& placement) const {
    if (!IsEnabled()) placement.isHidden = true;
    // The first canvas on the way down, or one with its own sorting, replaces the inherited order
    // and clip; a plain nested canvas keeps both.
    if (overrideSorting || !placement.isOnCanvas) {
        placement.sortingOrder = sortingOrder;
        placement.clip = Screen::Bounds();
    }
    placement.isOnCanvas = true;
}

void Canvas::OnEnable() {
    Immortal<Roster<Canvas>>().Add(*this);
    FitScreen();
}

void Canvas::OnDisable() {
    Immortal<Roster<Canvas>>().Remove(*this);
}

// Only when the screen changes, so that an animation may move or scale a whole canvas.
void Canvas::FitScreen() {
    if (_fittedScreen == Screen::Size() || !IsRoot()) return;
    _fittedScreen = Screen::Size();
    Object& object = Owner();
    object.SetAnchor(Vec2(0.5f));
    object.size = _fittedScreen;
    // On a 1920 by 1080 screen a pivot of 0.5 goes to (960, 540), so an unscaled rectangle starts
    // at 0.
    object.SetWorldPosition({_fittedScreen * object.pivot, 0});
}

}  // namespace engine
