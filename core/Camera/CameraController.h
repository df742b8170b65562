#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "kestrin/UIState/UIState.h"

namespace engine {
class CameraBlendSettings;
class VirtualCamera;
}  // namespace engine

/// Makes the virtual camera of the UI state just switched on the live one.
class CameraController final : public engine::Singleton<CameraController> {
public:
    struct CameraUIState {
        std::string name;
        engine::Ref<engine::VirtualCamera> virtualCamera;
        std::shared_ptr<Kestrin::UIState> state;

        static void Describe(engine::Type<CameraUIState>& type);
    };

    std::shared_ptr<engine::CameraBlendSettings> settings;
    std::vector<CameraUIState> camerasStates;

    static void Describe(engine::Type<CameraController>& type);

    /// Gives the state's cameras priority 1 and all the others 0.
    void SetCamera(const std::shared_ptr<Kestrin::UIState>& state);

private:
    void OnStart() override;
};
