/*
 * Turns requests for tricks and faces into clip replacements and graph parameters on one animator.
 */
#include "match/Actor/Animation/AnimatorController.h"

#include "engine/animation/Animator.h"

void AnimatorController::PlayTrick(std::string_view trickClip, bool onTrickB, Clip trick) {
    // The clip goes in before the trigger is set, so that the state it starts finds the new trick.
    animatorData.ChangeAnimation(trickClip, std::move(trick));
    InstanceAnimator().SetBool(OnTrickB, onTrickB);
    InstanceAnimator().SetTrigger(DoTrick);
}

void AnimatorController::ChangeFacialAnimation(std::string_view facialClip, Clip clip) {
    animatorData.ChangeAnimation(facialClip, std::move(clip));
}

void AnimatorController::SetExecutingTricks(bool executing) const {
    InstanceAnimator().SetBool(ExecutingTricks, executing);
}
