#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/world/camera/Camera.h"

/// Keeps its camera across scene loads, clearing to a solid colour.
class ClearFlagCamera final : public engine::Behaviour {
    void OnStart() override {
        Owner().KeepAcrossLoads();
        Owner().Require<engine::Camera>().clear = engine::Camera::Clear::SolidColor;
    }
};
