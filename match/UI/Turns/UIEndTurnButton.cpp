/*
 * Shows the time left from MatchManager anew in each frame, and turns a click into the
 * RoundTimerComplete event. The ring and the warning flag are set every frame, while the number
 * and the tick wait until the whole second changes. _shownSeconds carries that memory from frame
 * to frame.
 */
#include "match/UI/Turns/UIEndTurnButton.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Audio/AudioController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/drawing/Image.h"
#include "match/Flow/MatchManager.h"
#include "match/UI/Hand/PlayerHandController.h"

void UIEndTurnButton::Describe(engine::Type<UIEndTurnButton>& type) {
    type.Field("_endTurnButton", &UIEndTurnButton::_endTurnButton).Required();
    type.Field("_targetFillAmount", &UIEndTurnButton::_targetFillAmount);
    type.Field("_preventClick", &UIEndTurnButton::_preventClick);
    type.Field("_secondsLeft", &UIEndTurnButton::_secondsLeft);
    type.Field("_warningSeconds", &UIEndTurnButton::_warningSeconds).Min(0);
    type.Field("_animator", &UIEndTurnButton::_animator);
    type.Field("_tick", &UIEndTurnButton::_tick);
}

void UIEndTurnButton::OnEnable() {
    Listen(_endTurnButton->onClick, &UIEndTurnButton::EndTurn);
    // No real count is negative, so the first ShowTimeLeft after enabling always writes the
    // number.
    _shownSeconds = -1;
    ShowTimeLeft();
}

void UIEndTurnButton::EndTurn() {
    const bool isDragging = PlayerHandController::HasInstance() && PlayerHandController::Instance->isDraggingCard();
    if (_preventClick || isDragging) return;
    _isCountingDown = false;
    GameEvents::RoundTimerComplete.Raise();
}

float UIEndTurnButton::TimerCountdown() {
    return MatchManager::TimerCountdown();
}

float UIEndTurnButton::CurrentCountdown() {
    return MatchManager::Instance->CurrentCountdown();
}

float UIEndTurnButton::CountdownFillAmount() {
    // A countdown of zero length gives an empty ring instead of a division by zero.
    return TimerCountdown() > 0 ? CurrentCountdown() / TimerCountdown() : 0;
}

void UIEndTurnButton::ShowTimeLeft() {
    if (_targetFillAmount) _targetFillAmount->fillAmount = std::clamp(CountdownFillAmount(), 0.0f, 1.0f);

    const float left = std::max(CurrentCountdown(), 0.0f);
    // Rounded up, 4.2 seconds show as 5, and 0 appears only once the time is up.
    const int seconds = static_cast<int>(std::ceil(left));
    const bool isWarning = left > 0 && left <= _warningSeconds;
    if (_animator) _animator->SetBool("Warning", isWarning);
    // Stores the new second and compares the old one. With a warning at 5, going from 5.1 to 4.9
    // changes 6 to 5 and ticks once; at 0 the warning is off, so nothing ticks.
    if (seconds == std::exchange(_shownSeconds, seconds)) return;
    if (_secondsLeft) _secondsLeft->SetText(std::to_string(seconds));
    if (isWarning && _tick) AudioController::Instance().Play(_tick, AudioController::SoundType::SoundEffect2D);
}
