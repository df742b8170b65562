/*
 * Creates a pack from a template whenever the screen is enabled, waits for its end event, then
 * shows the card. The pack opens by itself after its own wait, so the screen only listens. One
 * pack is held at a time: loading removes the previous one, and the exit buttons and disabling
 * remove the current one.
 */
#include "game/OpenCardPackage/OpenPackageScreen.h"

#include "engine/animation/Animator.h"
#include "engine/data/Assets.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "game/OpenCardPackage/OpenPackageController.h"
#include "match/UI/Cards/CardDisplay.h"

namespace _Project::Screens::OpenCardPackage {

void OpenPackageScreen::Describe(engine::Type<OpenPackageScreen>& type) {
    type.Field("_uiAnimator", &OpenPackageScreen::_uiAnimator).Required();
    type.Field("_cardDisplay", &OpenPackageScreen::_cardDisplay).Required();
    type.Field("_cardData", &OpenPackageScreen::_cardData);
    type.Field("_exitScreenButtons", &OpenPackageScreen::_exitScreenButtons);
    type.Field("_packagePosition", &OpenPackageScreen::_packagePosition);
    type.Field("_packageRotation", &OpenPackageScreen::_packageRotation);
}

void OpenPackageScreen::OnCreate() {
    for (const auto& button : _exitScreenButtons)
        button->onClick.Add(this, &OpenPackageScreen::UnloadOpenPackageAnimation);
}

void OpenPackageScreen::LoadOpenPackageAnimation() {
    // Without this a second call would lose the pointer to the first pack, which would stay in the
    // scene and still report to this screen.
    UnloadOpenPackageAnimation();
    auto& package =
        engine::Instantiate<OpenPackageController>(engine::Assets::Resource<engine::Template>(PACKAGE_ANIMATION_NAME));
    package.Owner().SetLocalPosition(_packagePosition);
    package.Owner().SetEulerAngles(_packageRotation);
    package.OnOpenAnimationFinished.Add(this, &OpenPackageScreen::OpenAnimationFinished);
    _openPackageAnimation = &package;
    _uiAnimator->SetTrigger("Reset");
}

void OpenPackageScreen::UnloadOpenPackageAnimation() {
    // Nothing is left to do on a second call, as when an exit button has removed the pack and the
    // screen is then disabled.
    if (!_openPackageAnimation) return;
    _openPackageAnimation->OnOpenAnimationFinished.Remove(this, &OpenPackageScreen::OpenAnimationFinished);
    _openPackageAnimation->Owner().Destroy();
    _openPackageAnimation = nullptr;
}

// Reads `_cardData` only now, so a card set while the pack is still opening is the one shown.
void OpenPackageScreen::OpenAnimationFinished() {
    _uiAnimator->SetTrigger("Show");
    _cardDisplay->DisplayCard(_cardData);
}

}  // namespace _Project::Screens::OpenCardPackage
