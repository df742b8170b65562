/*
 * Fires the animator's opening trigger, once the delayed call set up in `OnStart` is due.
 */
#include "game/OpenCardPackage/OpenPackageController.h"

#include "engine/animation/Animator.h"

namespace _Project::Screens::OpenCardPackage {

void OpenPackageController::Describe(engine::Type<OpenPackageController>& type) {
    type.Field("_timeToOpen", &OpenPackageController::_timeToOpen).Min(0);
    type.Field("_packageAnimator", &OpenPackageController::_packageAnimator).Required();
    // `OnStart` schedules the call by this name, so the two strings must match.
    type.Operation("Open", &OpenPackageController::Open);
}

void OpenPackageController::Open() {
    _packageAnimator->SetTrigger(_openTrigger);
}

}  // namespace _Project::Screens::OpenCardPackage
