#pragma once

#include "engine/world/drawing/Drawable.h"

namespace engine {

class Sprite;

/// A round shadow under a moving object, on the plane y = 0 of this one. It shrinks and fades as its caster rises.
class ContactShadow final : public Drawable {
public:
    static void Describe(Type<ContactShadow>& type);

private:
    void AddTo(SolidBatch& solids, PictureBatch& pictures, const View& view) const override;

    Ref<Object> _caster;
    std::shared_ptr<Sprite> _sprite;
    float _radius = 0.5f;
    float _opacity = 0.35f;
    /// The height of the caster up to which the shadow is at its fullest.
    float _restHeight = 0;
};

}  // namespace engine
