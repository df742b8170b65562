/*
 * Passes clip events on: a pulse goes to the light rays' animator, and the end of the opening goes
 * to the `OpenPackageController` above this object, whose event makes the screen reveal the card.
 */
#include "game/OpenCardPackage/OpenPackagesEvents.h"

#include "engine/animation/Animator.h"
#include "game/OpenCardPackage/OpenPackageController.h"

namespace _Project::Screens::OpenCardPackage {

void OpenPackagesEvents::Describe(engine::Type<OpenPackagesEvents>& type) {
    type.Field("_lightRaysAnimator", &OpenPackagesEvents::_lightRaysAnimator).Required();
    type.Operation("PlayLightRaysPulse", &OpenPackagesEvents::PlayLightRaysPulse);
    type.Operation("OnOpenFinished", &OpenPackagesEvents::OnOpenFinished);
}

void OpenPackagesEvents::OnCreate() {
    __openControler = Owner().GetInParents<OpenPackageController>();
}

void OpenPackagesEvents::PlayLightRaysPulse() {
    _lightRaysAnimator->SetTrigger("Pulse");
}

// Relies on `OnCreate` having found the controller.
void OpenPackagesEvents::OnOpenFinished() {
    __openControler->OnOpenFinished();
}

}  // namespace _Project::Screens::OpenCardPackage
