#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
}

/// Keeps the main camera switched off for as long as it exists.
class ReplaceMainCamera final : public engine::Behaviour {
    void OnCreate() override;
    void OnDestroy() override;

    engine::Ref<engine::Camera> _originalCamera;
};
