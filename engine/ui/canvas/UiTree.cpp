/*
 * Computes screen placements by walking down the hierarchy, each object turning its parent's
 * placement into its own and letting its elements change it. Drawing and hit testing share one
 * walk over the root canvases in hierarchy order and differ in what they prune. Sorting orders are
 * applied afterwards, with hierarchy order deciding between equals. Single objects are located by
 * climbing to the top and coming down the same way, so they follow the same sums.
 */
#include "engine/ui/canvas/UiTree.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/drawing/Graphic.h"

namespace engine {
namespace {

/// How far a graphic's picture may reach beyond its rectangle, as a label's outline does, without being culled early.
constexpr float kOverhang = 32;

/// A `dynamic_cast` for each component would cost more than the rest of a walk, so its answer is kept by type.
UiElement* AsElement(Component& component) {
    struct Answer {
        const std::type_info* type;
        bool isElement;
    };
    static std::array<Answer, 251> answers{};

    const std::type_info* type = &typeid(component);
    // Types whose addresses fall on the same slot overwrite each other's answer, which costs a
    // repeated cast but never gives a wrong result, because the type is compared first.
    Answer& answer = answers[reinterpret_cast<std::uintptr_t>(type) % answers.size()];
    if (answer.type != type) answer = {type, dynamic_cast<UiElement*>(&component) != nullptr};
    return answer.isElement ? static_cast<UiElement*>(&component) : nullptr;
}

/// Turns the placement of the object's parent into its own. The same sums as `Transform`'s, without climbing the
/// hierarchy for each object.
void Descend(Placement& placement, const Object& object) {
    const Vec2 parentSize = placement.rect.Size();
    // Anchors that lie apart stretch the object with its parent: in a parent 400 wide, anchors at
    // 0.25 and 0.75 span 200, and a size of -20 then makes the object 180 wide.
    const Vec2 span = parentSize * (object.anchorMax - object.anchorMin);
    const Vec2 anchor = placement.rect.min + parentSize * object.anchorMin + span * object.pivot;
    const Vec2 size = object.size + span;

    Affine local{{object.scale.x, 0}, {0, object.scale.y}, anchor + object.AnchoredPosition()};
    // Turning in depth and then dropping z foreshortens an axis: 60 degrees about the vertical
    // halves the width.
    if (object.rotation != kNoRotation) {
        local.x = object.rotation * Vec3(local.x, 0);
        local.y = object.rotation * Vec3(local.y, 0);
    }
    placement.toScreen = placement.toScreen * local;
    // The space's origin is the pivot, so a width of 100 with a pivot of 0.25 runs from -25 to 75.
    placement.rect = {-object.pivot * size, (1.0f - object.pivot) * size};

    // This has to follow the geometry, since an element such as a clip reads the object's own
    // rectangle on the screen. Components act in order, each on what the one before it left.
    for (const auto& component : object.Components()) {
        if (const UiElement* element = AsElement(*component)) element->Influence(placement);
    }
}

Placement Locate(const Object* object) {
    if (!object) return {.clip = Screen::Bounds()};
    Placement placement = Locate(object->Parent());
    Descend(placement, *object);
    return placement;
}

/// The object's place among the top objects, then among the siblings at each level down to it.
std::vector<int> HierarchyPlace(const Object& object) {
    // Places compare level by level, and a parent's place begins its child's, so {0, 2} comes
    // before {0, 2, 1}, and that before {0, 3}.
    if (const Object* parent = object.Parent()) {
        std::vector<int> place = HierarchyPlace(*parent);
        place.push_back(object.SiblingIndex());
        return place;
    }
    const std::vector<Object*> tops = Scenes::TopObjects();
    return {static_cast<int>(std::find(tops.begin(), tops.end(), &object) - tops.begin())};
}

// The placement is taken by value, so that what one child does to it does not reach its siblings.
template <class Visit>
void Walk(const Object& object, Placement placement, const Visit& visit) {
    Descend(placement, object);
    // Leaving here skips the whole branch. A picture faded to nothing need not be drawn but can
    // still be hit, so each kind of walk has its own test.
    if (placement.isHidden || (placement.isForDrawing ? placement.tint.a <= 0 : placement.ignoresRaycasts)) return;

    // An object's own graphics come before its children's, which puts the children in front.
    for (const auto& component : object.Components()) {
        UiElement* element = component->IsActiveAndEnabled() ? AsElement(*component) : nullptr;
        if (Graphic* graphic = element ? element->AsGraphic() : nullptr) visit(*graphic, placement);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Object& child = object.Child(i);
        if (child.IsActive()) Walk(child, placement, visit);
    }
}

/// Visits every enabled graphic in hierarchy order.
template <class Visit>
void WalkCanvases(bool isForDrawing, const Visit& visit) {
    std::vector<std::pair<std::vector<int>, const Object*>> roots;
    for (const Canvas* canvas : Canvas::Roots()) roots.emplace_back(HierarchyPlace(canvas->Owner()), &canvas->Owner());
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    for (const auto& [place, root] : roots) {
        // A root canvas may lie below plain objects, whose transforms and groups still count.
        Placement above = Locate(root->Parent());
        above.isForDrawing = isForDrawing;
        Walk(*root, above, visit);
    }
}

}  // namespace

Placement UiTree::PlacementOf(const Object& object) {
    Placement placement = Locate(&object);
    // Locating does not look at whether objects are active, so that is added here.
    if (!object.IsActiveInHierarchy()) placement.isHidden = true;
    return placement;
}

std::vector<PlacedGraphic> UiTree::GraphicsToDraw() {
    std::vector<PlacedGraphic> placed;
    WalkCanvases(true, [&](Graphic& graphic, const Placement& placement) {
        const Rect bounds = placement.ScreenRect();
        // With a clip that ends at x = 100, a graphic starting at 120 is kept, as its reach starts
        // at 88; one starting at 140 is dropped.
        const Rect reach{bounds.min - kOverhang, bounds.max + kOverhang};
        if (!reach.Intersection(placement.clip).IsEmpty()) placed.push_back({&graphic, placement});
    });
    // The sort must be stable, or graphics of equal order would lose their hierarchy order.
    std::stable_sort(placed.begin(), placed.end(), [](const PlacedGraphic& a, const PlacedGraphic& b) {
        return a.placement.sortingOrder < b.placement.sortingOrder;
    });
    return placed;
}

Graphic* UiTree::GraphicAt(Vec2 point) {
    Graphic* front = nullptr;
    int frontOrder = 0;
    WalkCanvases(false, [&](Graphic& graphic, const Placement& placement) {
        if (!graphic.raycastTarget || !placement.hasRaycaster || !placement.clip.Contains(point)) return;
        // At an equal order the later graphic wins, as it is drawn on top. With orders 0, 5 and 0
        // under the point, the second stays in front.
        if (front && placement.sortingOrder < frontOrder) return;
        // The point is taken into the graphic's own space, so a rotated graphic is hit by its true
        // shape and not by its upright box.
        if (!graphic.HitRect(placement.rect).Contains(placement.toScreen.Undo(point))) return;
        front = &graphic;
        frontOrder = placement.sortingOrder;
    });
    return front;
}

bool UiTree::IsDrawnBefore(const Object& back, const Object& front) {
    const int backOrder = Locate(&back).sortingOrder;
    const int frontOrder = Locate(&front).sortingOrder;
    // The same rule as for drawing; an object is not drawn before itself.
    return backOrder != frontOrder ? backOrder < frontOrder : HierarchyPlace(back) < HierarchyPlace(front);
}

}  // namespace engine
