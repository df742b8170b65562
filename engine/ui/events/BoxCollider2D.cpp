/*
 * Enabled colliders stand in a shared roster, which PointCast() walks in full to find the
 * frontmost hit.
 */
#include "engine/ui/events/BoxCollider2D.h"

#include "engine/base/Immortal.h"
#include "engine/base/Roster.h"
#include "engine/ui/canvas/UiTree.h"

namespace engine {

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
    type.Field("size", &BoxCollider2D::size).Min(0);
    type.Field("offset", &BoxCollider2D::offset);
}

BoxCollider2D* BoxCollider2D::PointCast(Vec2 point) {
    BoxCollider2D* front = nullptr;
    Immortal<Roster<BoxCollider2D>>().ForEach([&](BoxCollider2D& collider) {
        if (!collider.Contains(point)) return;
        // The roster's order says nothing of depth, so each hit is compared with the best so far.
        if (!front || UiTree::IsDrawnBefore(front->Owner(), collider.Owner())) front = &collider;
    });
    return front;
}

bool BoxCollider2D::Contains(Vec2 point) const {
    const Rect box{offset - size * 0.5f, offset + size * 0.5f};
    // The point is brought into the object's space, so the box turns and scales with its object.
    return box.Contains(UiTree::PlacementOf(Owner()).toScreen.Undo(point));
}

void BoxCollider2D::OnEnable() {
    Immortal<Roster<BoxCollider2D>>().Add(*this);
}

void BoxCollider2D::OnDisable() {
    Immortal<Roster<BoxCollider2D>>().Remove(*this);
}

}  // namespace engine
