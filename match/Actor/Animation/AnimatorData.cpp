/*
 * Gives an animator an override graph of its own, built on the graph it had, and swaps clips
 * there.
 */
#include "match/Actor/Animation/AnimatorData.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

AnimatorData::AnimatorData(engine::Animator& target)
    : animator(&target),
      runtimeAnimator(std::make_shared<engine::OverrideGraph>(target.Graph(), target.Owner().Name())),
      clips(runtimeAnimator->Overrides()) {
    target.SetGraph(runtimeAnimator);
}

engine::Animator& AnimatorData::Controller() const {
    return *animator;
}

void AnimatorData::ChangeAnimation(std::string_view originalClip, AnimationClipOverride::Clip newClip) {
    clips.Set(originalClip, std::move(newClip));
    // `clips` holds its own list of pairs, so a change reaches the graph only when the list is
    // applied again.
    runtimeAnimator->ApplyOverrides(clips.Pairs());
}
