#include "match/UI/Turns/UIEndTurnButton.h"

#include <algorithm>

#include "engine/ui/controls/Button.h"
#include "engine/ui/drawing/Image.h"
#include "match/Flow/MatchManager.h"
#include "match/UI/Hand/PlayerHandController.h"

void UIEndTurnButton::Describe(engine::Type<UIEndTurnButton>& type) {
    type.Field("_endTurnButton", &UIEndTurnButton::_endTurnButton).Required();
    type.Field("_targetFillAmount", &UIEndTurnButton::_targetFillAmount);
    type.Field("_preventClick", &UIEndTurnButton::_preventClick);
}

void UIEndTurnButton::OnEnable() {
    Listen(_endTurnButton->onClick, &UIEndTurnButton::EndTurn);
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
    return TimerCountdown() > 0 ? CurrentCountdown() / TimerCountdown() : 0;
}

void UIEndTurnButton::ShowTimeLeft() {
    if (_targetFillAmount) _targetFillAmount->fillAmount = std::clamp(CountdownFillAmount(), 0.0f, 1.0f);
}
