/*
 * Lays one flat quad on the plane y = 0 of its object, below the caster along the object's own y
 * axis. Nothing is kept between frames: place, size and opacity follow from where the caster is
 * when the shadow is drawn.
 */
#include "engine/world/effects/ContactShadow.h"

#include <algorithm>

#include "engine/graphics/Sprite.h"
#include "engine/world/drawing/PictureBatch.h"
#include "engine/world/drawing/View.h"

namespace engine {

void ContactShadow::Describe(Type<ContactShadow>& type) {
    type.Field("caster", &ContactShadow::_caster).Required();
    type.Field("sprite", &ContactShadow::_sprite).Required();
    type.Field("radius", &ContactShadow::_radius).Min(0);
    type.Field("opacity", &ContactShadow::_opacity).Min(0).Max(1);
    type.Field("restHeight", &ContactShadow::_restHeight);
}

void ContactShadow::AddTo(SolidBatch&, PictureBatch& pictures, const View& view) const {
    constexpr float kHalvingHeight = 1.8f;
    constexpr float kAboveFloorMarks = 0.008f;
    if (!_caster || !_caster->IsActiveInHierarchy()) return;

    const Vec3 caster = Owner().ToLocal(_caster->WorldPosition());
    // A rise of 1.8 above the rest height gives 1/2, and 3.6 gives 1/3; below the rest height it
    // stays 1. It scales radius and opacity alike.
    const float strength = 1 / (1 + std::max(0.0f, caster.y - _restHeight) / kHalvingHeight);
    const Mat4 toWorld = Owner().WorldMatrix();
    const Vec3 middle = toWorld * Vec4(caster.x, kAboveFloorMarks, caster.z, 1);
    pictures.AddQuad({.sprite = _sprite.get(), .distance = view.DistanceTo(middle)}, middle,
                     toWorld[0] * _radius * strength, toWorld[2] * _radius * strength,
                     Color::White().WithAlpha(_opacity * strength));
}

}  // namespace engine
