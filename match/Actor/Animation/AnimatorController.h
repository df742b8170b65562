#pragma once

#include <string_view>

#include "match/Actor/Animation/AnimatorData.h"

/// Speaks to a performer's animation graph.
class AnimatorController {
public:
    using Clip = AnimationClipOverride::Clip;

    static constexpr const char* DoTrick = "DoTrick";
    static constexpr const char* ExecutingTricks = "ExecutingTricks";
    static constexpr const char* OnTrickB = "OnTrickB";

    AnimatorData animatorData;

    explicit AnimatorController(engine::Animator& animator) : animatorData(animator) {}

    engine::Animator& InstanceAnimator() const { return animatorData.Controller(); }

    /// Puts `trick` in place of the placeholder `trickClip`, and starts the state that plays it.
    void PlayTrick(std::string_view trickClip, bool onTrickB, Clip trick);
    void ChangeFacialAnimation(std::string_view facialClip, Clip clip);
    void SetExecutingTricks(bool executing) const;
};
