/*
 * Works out what a player could see and press at this moment. Names lead to objects, `Shows`
 * decides whether they are seen, `AreaOf` gives their place, and `Probe` looks there for a point
 * that the pointer would really hit. Nothing is remembered between calls, so an answer may be out
 * of date once a frame has run.
 */
#include "tests/playtest/driver/Sight.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/canvas/UiTree.h"
#include "engine/ui/drawing/Graphic.h"
#include "engine/ui/events/BoxCollider2D.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerHandler.h"

namespace playtest {

using namespace engine;

namespace {

/// An area is probed on a grid with this many points on each side of its centre.
constexpr int kProbeRings = 3;

// Compares from the end of the path upwards: `Row/Close` needs an object `Close` whose parent is
// `Row`, whatever is above. Each part must be the full name.
bool HasName(const Object& object, std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == name;
    return object.Name() == name.substr(slash + 1) && object.Parent() &&
           HasName(*object.Parent(), name.substr(0, slash));
}

template <class Test>
std::vector<Object*> ObjectsWhere(Include include, Test test) {
    std::vector<Object*> found;
    Scenes::Visit(include, [&](Object& object) {
        if (test(object)) found.push_back(&object);
    });
    return found;
}

std::vector<Object*> Named(std::string_view name, Include include = Include::Active) {
    return ObjectsWhere(include, [name](const Object& object) { return HasName(object, name); });
}

// An object counts as within itself. A null `inner` gives false, which also ends the climb above
// the root.
bool IsWithin(const Object* inner, const Object* outer) {
    return inner && (inner == outer || IsWithin(inner->Parent(), outer));
}

// A collider that is switched off is treated like none at all.
const BoxCollider2D* ColliderOf(const Object& object) {
    const auto* collider = object.Get<BoxCollider2D>();
    return collider && collider->IsActiveAndEnabled() ? collider : nullptr;
}

bool ListensToPointer(const Object& object) {
    return object.Get<PointerHandler>() || ColliderOf(object);
}

bool Draws(const Object& object) {
    const auto* graphic = object.Get<Graphic>();
    return graphic && graphic->IsVisible();
}

/// An area that is there to be pressed counts as seen even when it is transparent.
bool IsSeen(const Object& object) {
    return Draws(object) || (ListensToPointer(object) && UiTree::PlacementOf(object).IsVisible());
}

Rect OwnArea(const Object& object) {
    Placement placement = UiTree::PlacementOf(object);
    if (const BoxCollider2D* box = ColliderOf(object)) {
        // The collider's box replaces the drawn rectangle, as it is what takes the press. It is
        // centred on the offset: offset 10 and size 40 reach from -10 to 30.
        placement.rect = {box->offset - box->size * 0.5f, box->offset + box->size * 0.5f};
    }
    return placement.VisibleRect();
}

/// The object whose collider is at `point`. Colliders know nothing of what is drawn over them, but a player does.
const Object* UncoveredColliderAt(Vec2 point) {
    const BoxCollider2D* collider = BoxCollider2D::PointCast(point);
    if (!collider) return nullptr;
    const Object& owner = collider->Owner();
    const Object* hit = EventSystem::ObjectAt(point);
    // To cover the collider, the hit must belong to another object, draw something and be drawn
    // later. A transparent one does not count.
    const bool isCovered = hit && !IsWithin(hit, &owner) && Draws(*hit) && UiTree::IsDrawnBefore(owner, *hit);
    return isCovered ? nullptr : &owner;
}

bool PressReaches(const Object& object, Vec2 point) {
    // An object with an active collider is judged by that alone, even if it has a pointer handler
    // too.
    if (ColliderOf(object)) return UncoveredColliderAt(point) == &object;
    return EventSystem::PressTarget(EventSystem::ObjectAt(point)) == &object;
}

// Looser than `PressReaches`: hitting a child is enough, so it also suits objects that take no
// press themselves.
bool PointerLandsOn(const Object& object, Vec2 point) {
    Object* hit = EventSystem::ObjectAt(point);
    // The last case is a button's caption: the pointer passes through it to the button.
    return IsWithin(hit, &object) || IsWithin(UncoveredColliderAt(point), &object) ||
           IsWithin(&object, EventSystem::PressTarget(hit));
}

/// The first point of the object that passes the test, going outwards from the centre.
std::optional<Vec2> Probe(Object& object, bool (*test)(const Object&, Vec2)) {
    const Rect area = Sight::AreaOf(object);
    if (area.IsEmpty()) return std::nullopt;
    // The extra half keeps the outer ring off the edge. A width of 130 gives steps of 20, so the
    // points reach 60 from the centre and the edge is at 65.
    const Vec2 step = area.Size() / (2 * kProbeRings + 0.5f);
    for (int ring = 0; ring <= kProbeRings; ++ring) {
        for (int x = -ring; x <= ring; ++x) {
            for (int y = -ring; y <= ring; ++y) {
                const Vec2 point = area.Center() + step * Vec2(x, y);
                // Skips the points of inner rings, which have had their turn. That leaves 1, 8, 16
                // and 24 points, 49 in all.
                if (std::max(std::abs(x), std::abs(y)) == ring && test(object, point)) return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<Vec2> PressPoint(Object& object) {
    // The object must listen itself. A button's caption has no press point, and `Aim` falls back
    // on the looser test.
    return ListensToPointer(object) && Sight::Shows(object) ? Probe(object, PressReaches) : std::nullopt;
}

}  // namespace

bool Sight::Shows(Object& object) {
    if (!object.IsActiveInHierarchy()) return false;
    bool isSeen = false;
    // One seen part is enough, so a holder shows through its children.
    object.Visit(Include::Active, [&](const Object& part) { isSeen = isSeen || IsSeen(part); });
    // With graphics below it but none seen, the object does not show. Only one without any is
    // judged by its own placement.
    if (isSeen || object.GetInChildren<Graphic>(Include::Inactive)) return isSeen;

    const Placement placement = UiTree::PlacementOf(object);
    return !placement.isHidden && placement.tint.a > 0;
}

Object* Sight::FindShowing(std::string_view name) {
    for (Object* object : Named(name)) {
        // Names may repeat, so a hidden namesake must not end the search.
        if (Shows(*object)) return object;
    }
    return nullptr;
}

std::optional<std::string> Sight::TextOf(std::string_view name) {
    const Object* object = FindShowing(name);
    // Only the first object that shows is asked. If it has no label there is no text, which is not
    // the same as an empty one.
    const Label* label = object ? object->Get<Label>() : nullptr;
    return label ? std::optional(label->Text()) : std::nullopt;
}

Rect Sight::AreaOf(Object& object) {
    Rect area = OwnArea(object);
    if (!area.IsEmpty()) return area;
    // A mere holder has no size: it is as large as what it shows.
    object.Visit(Include::Active, [&](const Object& part) {
        if (!IsSeen(part)) return;
        const Rect more = OwnArea(part);
        // The first part replaces the empty area, which would otherwise stretch the result to
        // wherever it lay. Parts from 0 to 10 and from 30 to 50 give 0 to 50, whose centre hits
        // neither, so `Probe` has to look further out.
        area = area.IsEmpty() ? more : Rect{glm::min(area.min, more.min), glm::max(area.max, more.max)};
    });
    return area;
}

std::optional<Vec2> Sight::Aim(Object& object) {
    if (const auto point = PressPoint(object)) return point;
    return Shows(object) ? Probe(object, PointerLandsOn) : std::nullopt;
}

std::optional<Vec2> Sight::Aim(std::string_view name) {
    // Goes on past a namesake that shows but is covered, unlike `FindShowing`.
    for (Object* object : Named(name)) {
        if (const auto point = Aim(*object)) return point;
    }
    return std::nullopt;
}

// The order matters, as each answer assumes that the earlier ones are ruled out. The last two
// judge by the centre alone.
std::string Sight::WhyOutOfReach(std::string_view name) {
    if (Named(name, Include::Inactive).empty()) return fmt::format("there is no object {}", name);
    Object* object = FindShowing(name);
    if (!object) return fmt::format("{} does not show", name);
    const Object* hit = EventSystem::ObjectAt(AreaOf(*object).Center());
    // What was hit lies behind the object, or nothing was hit, so the object itself does not stop
    // the pointer.
    if (!hit || UiTree::IsDrawnBefore(*hit, *object)) return fmt::format("the pointer passes through {}", name);
    return fmt::format("{} is covered by {}", name, hit->Path());
}

bool Sight::IsPressable(Object& object) {
    return PressPoint(object).has_value();
}

std::vector<Object*> Sight::PointerListeners() {
    // Includes listeners that are covered or do not show, so callers have to test them with
    // `IsPressable`.
    return ObjectsWhere(Include::Active, ListensToPointer);
}

std::vector<Object*> Sight::VisibleUi() {
    // Holders that neither draw nor listen are left out, even when their children show.
    return ObjectsWhere(Include::Active,
                        [](Object& object) { return Draws(object) || (ListensToPointer(object) && Shows(object)); });
}

}  // namespace playtest
