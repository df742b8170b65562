#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace engine {
class Animator;
class AudioClip;
class Button;
class Image;
class Label;
}  // namespace engine

/// Lets the player end the play moment early. Its ring and its number show the time that is left, and in the last
/// seconds it warns: its animator's flag "Warning" is set, and each second ticks.
class UIEndTurnButton final : public engine::Behaviour {
public:
    static void Describe(engine::Type<UIEndTurnButton>& type);

    /// Does nothing while a card is being dragged.
    void EndTurn();

    // Not called by the game; kept on purpose.
    bool IsCountingDown() const { return _isCountingDown; }
    // Not called by the game; kept on purpose.
    void SetIsCountingDown(bool isCountingDown) { _isCountingDown = isCountingDown; }
    static float TimerCountdown();
    static float CurrentCountdown();
    /// The share of the play moment that is left.
    static float CountdownFillAmount();

private:
    void OnEnable() override;
    void OnFrame() override { ShowTimeLeft(); }
    void ShowTimeLeft();

    engine::Ref<engine::Button> _endTurnButton;
    engine::Ref<engine::Image> _targetFillAmount;
    /// The whole seconds that are left, rounded up.
    engine::Ref<engine::Label> _secondsLeft;
    /// From this many seconds left, it warns.
    float _warningSeconds = 5;
    engine::Ref<engine::Animator> _animator;
    std::shared_ptr<engine::AudioClip> _tick;
    int _shownSeconds = -1;
    bool _preventClick = false;
    bool _isCountingDown = false;
};
