#pragma once

#include "engine/world/drawing/Drawable.h"

namespace engine {

class Material;
class Sprite;

/// Shows an unlit picture in its object's xy plane, to be seen along +z.
class SpriteRenderer final : public Drawable {
public:
    static void Describe(Type<SpriteRenderer>& type);

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Material> material;
    Color color;
    /// In metres. Left at 0, a hundred of the sprite's screen units make a metre.
    Vec2 size{0};
    /// Below 0 it is behind every solid; from 0 solids can hide it; above 0 it also covers their outlines.
    int order = 1;
    /// Stays upright and turned to the camera, whatever the object's rotation.
    bool facesCamera = false;

private:
    void AddTo(SolidBatch& solids, PictureBatch& pictures, const View& view) const override;
};

}  // namespace engine
