#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/world/drawing/View.h"

namespace engine {

/// Shows the world from its object, looking along +z.
class Camera final : public Component {
public:
    enum class Clear {
        SolidColor,  ///< starts from `background`
        Depth,       ///< draws over the cameras before it
    };

    static void Describe(Type<Camera>& type);

    /// The earliest enabled camera marked `main`, or null.
    static Camera* Main();
    /// Draws every enabled camera into the bound target, lowest `order` first. Those that a later one would paint over
    /// are skipped.
    static void DrawAll(Pixels size);

    bool main = true;
    int order = 0;
    Clear clear = Clear::SolidColor;
    Color background = Color::Black();
    LayerMask layers = LayerMask::All();
    /// Degrees from bottom to top on a 16:9 screen.
    float fieldOfView = Viewpoint().fieldOfView;

    float Aspect() const;
    Viewpoint GetViewpoint() const;
    void SetViewpoint(const Viewpoint& viewpoint);
    /// (0, 0) is the screen's bottom-left corner and (1, 1) its top-right; z is the distance in front of the camera.
    Vec3 WorldToViewportPoint(Vec3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
