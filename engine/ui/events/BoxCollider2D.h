#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// A box for code that follows the pointer itself. Ray casters, clipping and what covers it play no part.
class BoxCollider2D final : public Component {
public:
    Vec2 size{1};
    /// From the object's pivot to the centre of the box.
    Vec2 offset{0};

    static void Describe(Type<BoxCollider2D>& type);

    /// Of the enabled colliders that hold a point of the screen, the one drawn last. Null when there is none.
    static BoxCollider2D* PointCast(Vec2 point);
    bool Contains(Vec2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
