#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Ref.h"
#include "match/Actor/Animation/AnimationClipOverride.h"

namespace engine {
class Animator;
}

/// Lets one animator's placeholder clips be replaced, without touching the graph that it shares with others.
class AnimatorData {
public:
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<engine::OverrideGraph> runtimeAnimator;
    AnimationClipOverride clips;

    explicit AnimatorData(engine::Animator& target);

    engine::Animator& Controller() const;
    /// A null clip brings the placeholder back.
    void ChangeAnimation(std::string_view originalClip, AnimationClipOverride::Clip newClip);
};
