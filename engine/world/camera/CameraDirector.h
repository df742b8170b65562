#pragma once

#include "engine/base/Curve.h"
#include "engine/data/Asset.h"
#include "engine/scene/Behaviour.h"
#include "engine/world/drawing/View.h"

namespace engine {

class VirtualCamera;

/// How a camera travels from one shot to the next.
class CameraBlendSettings final : public Asset {
public:
    static void Describe(Type<CameraBlendSettings>& type);

    /// Game time; 0 cuts.
    float seconds = 0.8f;
    Curve curve = Curve::Parse("0 0 0, 1 1 0");
};

/// Moves the camera on its object to the leading virtual camera. It cuts to the first and blends to the others.
class CameraDirector final : public Behaviour {
public:
    static void Describe(Type<CameraDirector>& type);

    std::shared_ptr<CameraBlendSettings> blend = std::make_shared<CameraBlendSettings>();

private:
    void OnLateFrame() override;

    Ref<VirtualCamera> _shot;
    Viewpoint _from;
    float _secondsLeft = 0;
};

}  // namespace engine
