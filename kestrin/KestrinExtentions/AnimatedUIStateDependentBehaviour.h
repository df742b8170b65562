#pragma once

#include "kestrin/UIState/UIStateDependentBehaviour.h"

namespace engine {
class Animator;
class GraphicRaycaster;
}  // namespace engine

namespace Kestrin {

/// Plays an entry animation when its object is shown and an exit animation before it is hidden. Meanwhile the
/// object takes no touches.
class AnimatedUIStateDependentBehaviour final : public UIStateDependentBehaviour {
public:
    /// In seconds of real time.
    float animationTime = 0.25f;

    static void Describe(engine::Type<AnimatedUIStateDependentBehaviour>& type);

private:
    static constexpr float AnimationTimeThreshold = 0.05f;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void PrepareToShow() override { CompleteShow(); }
    void PrepareToHide() override;

    void BlockTouchesAndThen(void (AnimatedUIStateDependentBehaviour::*finish)());
    engine::Routine AfterAnimation(void (AnimatedUIStateDependentBehaviour::*finish)());
    void FinishEntry();
    void FinishExit();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    bool _playingHideAnimation = false;
    float _animationSpeed = 1;
    engine::RoutineHandle _animationWait;
};

}  // namespace Kestrin
