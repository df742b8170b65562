/*
 * Submits its sprite as a single quad around the object's origin, sized in metres and carrying the
 * object's scale. Without a sprite, or when fully transparent, it submits nothing.
 */
#include "engine/world/effects/SpriteRenderer.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/world/drawing/PictureBatch.h"
#include "engine/world/drawing/View.h"

namespace engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("material", &SpriteRenderer::material);
    type.Field("color", &SpriteRenderer::color);
    type.Field("size", &SpriteRenderer::size).Min(0);
    type.Field("order", &SpriteRenderer::order);
    type.Field("facesCamera", &SpriteRenderer::facesCamera);
}

void SpriteRenderer::AddTo(SolidBatch&, PictureBatch& pictures, const View& view) const {
    constexpr float kUnitsPerMetre = 100;
    if (!sprite || color.a <= 0) return;

    const Mat4 toWorld = Owner().WorldMatrix();
    // Without a size, a sprite of 200 x 50 becomes 2 x 0.5 metres. Only a size of 0 both ways
    // counts as unset.
    const Vec2 half = (size == Vec2(0) ? sprite->Size() / kUnitsPerMetre : size) / 2.0f;
    const Vec3 middle = toWorld[3];
    // The length of a matrix column is the object's scale on that axis, so facing the camera drops
    // the rotation but keeps the scale.
    const Vec3 right = facesCamera ? view.right * glm::length(toWorld[0]) : Vec3(toWorld[0]);
    const Vec3 up = facesCamera ? view.up * glm::length(toWorld[1]) : Vec3(toWorld[1]);
    pictures.AddQuad({sprite.get(), material.get(), order, view.DistanceTo(middle)}, middle, right * half.x,
                     up * half.y, color);
}

}  // namespace engine
