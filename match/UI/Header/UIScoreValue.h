#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

/// A score that glows when it changes. The glow's clip says when the new number appears.
class UIScoreValue final : public engine::Behaviour {
public:
    static const std::int32_t GlowTrigger;

    static void Describe(engine::Type<UIScoreValue>& type);

    void SetScoreAmount(int amount);
    void ShowAnimationScore();
    /// For the glow's clip to call.
    void OnChangeScoreValueEvent();

private:
    void OnCreate() override;

    engine::Ref<engine::Label> _text;
    engine::Ref<engine::Animator> _animator;
    int _amount = 0;
};
