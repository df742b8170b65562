#pragma once

#include "engine/scene/Object.h"
#include "engine/world/drawing/View.h"

namespace engine {

/// A shot that a `CameraDirector` takes when no other has a higher priority.
class VirtualCamera final : public Component {
public:
    static void Describe(Type<VirtualCamera>& type);

    /// The enabled shot of the highest priority. Among equals `current` stays, or else the earliest wins.
    static VirtualCamera* Leading(VirtualCamera* current);

    int priority = 0;
    float fieldOfView = Viewpoint().fieldOfView;
    /// When set, the shot looks at it whatever its own object's rotation.
    Ref<Object> lookAt;

    Viewpoint GetViewpoint() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
