/*
 * Links the pack's animation clips to its controller and to the light rays, through two methods
 * without arguments.
 */
#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Animator;
}

namespace _Project::Screens::OpenCardPackage {

class OpenPackageController;

/// Receives the events of the pack's clips.
class OpenPackagesEvents final : public engine::Behaviour {
public:
    static void Describe(engine::Type<OpenPackagesEvents>& type);

    void PlayLightRaysPulse();
    void OnOpenFinished();

private:
    void OnCreate() override;

    // Found among the parents in `OnCreate`, and so not a described field.
    engine::Ref<OpenPackageController> __openControler;
    engine::Ref<engine::Animator> _lightRaysAnimator;
};

}  // namespace _Project::Screens::OpenCardPackage
