/*
 * Animates the switching that the base class decides on. Showing activates the object at once, and
 * `OnEnable` then plays the entry; hiding plays the exit first and deactivates the object when the
 * wait is over. The exit plays only with `HideInstantly` off, since otherwise the base calls
 * `CompleteHide` directly. Both waits share `_animationWait`, so the later one replaces the
 * earlier.
 */
#include "kestrin/KestrinExtentions/AnimatedUIStateDependentBehaviour.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace Kestrin {

void AnimatedUIStateDependentBehaviour::Describe(engine::Type<AnimatedUIStateDependentBehaviour>& type) {
    type.Base<UIStateDependentBehaviour>();
    type.Field("animationTime", &AnimatedUIStateDependentBehaviour::animationTime).Min(0);
}

void AnimatedUIStateDependentBehaviour::OnCreate() {
    _graphicRaycaster = Owner().Get<engine::GraphicRaycaster>();
    _animator = Owner().Require<engine::Animator>();
    // The default 0.25 s gives speed 4. A time of 0 is raised to 0.05 and gives 20, which avoids a
    // division by zero.
    _animationSpeed = 1 / std::max(animationTime, AnimationTimeThreshold);
    _animator->SetFloat("speed", _animationSpeed);
}

void AnimatedUIStateDependentBehaviour::OnEnable() {
    _animator->SetTrigger("in");
    _animator->SetFloat("speed", _animationSpeed);
    BlockTouchesAndThen(&AnimatedUIStateDependentBehaviour::FinishEntry);
}

// An exit that is cut short still ends with the object off, or the screen could never be hidden again.
void AnimatedUIStateDependentBehaviour::OnDisable() {
    if (_playingHideAnimation) FinishExit();
}

void AnimatedUIStateDependentBehaviour::PrepareToHide() {
    if (_playingHideAnimation) return;
    // An object that is already off has nothing to animate, so it is hidden without a wait.
    if (!IsActiveAndEnabled() || !_animator) return CompleteHide();
    _playingHideAnimation = true;
    _animator->SetTrigger("out");
    BlockTouchesAndThen(&AnimatedUIStateDependentBehaviour::FinishExit);
}

void AnimatedUIStateDependentBehaviour::BlockTouchesAndThen(void (AnimatedUIStateDependentBehaviour::*finish)()) {
    // Stays off after an exit, until the next entry has finished.
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(false);
    // An entry that is still under way must not let touches back in during the exit.
    _animationWait.Stop();
    _animationWait = Run(AfterAnimation(finish));
}

engine::Routine AnimatedUIStateDependentBehaviour::AfterAnimation(void (AnimatedUIStateDependentBehaviour::*finish)()) {
    // The margin lets the animation end first: 0.25 s is waited for as 0.3 s.
    co_await engine::RealSeconds(animationTime + AnimationTimeThreshold);
    (this->*finish)();
}

void AnimatedUIStateDependentBehaviour::FinishEntry() {
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(true);
}

void AnimatedUIStateDependentBehaviour::FinishExit() {
    _playingHideAnimation = false;
    CompleteHide();
}

}  // namespace Kestrin
