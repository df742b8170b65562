#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

class PictureBatch;
class SolidBatch;
struct LayerMask;
struct View;

/// Something that cameras show while it is enabled.
class Drawable : public Behaviour {
public:
    /// Draws everything on these layers into the bound target.
    static void DrawAll(const View& view, LayerMask layers);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual void AddTo(SolidBatch& solids, PictureBatch& pictures, const View& view) const = 0;
};

}  // namespace engine
