#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// Lets the player end the play moment early. Its ring shows the time that is left.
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
    bool _preventClick = false;
    bool _isCountingDown = false;
};
