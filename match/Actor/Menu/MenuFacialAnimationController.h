#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "match/Actor/Animation/AnimationClipOverride.h"

class PlayableCharacter;

/// Gives the menu's body the face of the character just chosen.
class MenuFacialAnimationController final : public engine::Behaviour {
public:
    using AnimationClipOverrides = AnimationClipOverride;

    static void Describe(engine::Type<MenuFacialAnimationController>& type);

    void ChangeFacialAnimation(const std::shared_ptr<PlayableCharacter>& character);

private:
    void OnEnable() override;

    /// The placeholder in the body's graph.
    std::shared_ptr<engine::AnimationClip> _emptyFacial;
};
