#include "match/UI/Header/UIScoreValue.h"

#include "engine/animation/Animator.h"
#include "engine/text/Label.h"

const std::int32_t UIScoreValue::GlowTrigger = engine::HashName("Glow");

void UIScoreValue::Describe(engine::Type<UIScoreValue>& type) {
    type.Field("_text", &UIScoreValue::_text).Required();
    type.Operation("OnChangeScoreValueEvent", &UIScoreValue::OnChangeScoreValueEvent);
}

void UIScoreValue::OnCreate() {
    _animator = Owner().Require<engine::Animator>();
}

void UIScoreValue::SetScoreAmount(int amount) {
    if (amount == _amount) return;
    _amount = amount;
    ShowAnimationScore();
}

void UIScoreValue::ShowAnimationScore() {
    _animator->SetTrigger(GlowTrigger);
}

void UIScoreValue::OnChangeScoreValueEvent() {
    _text->SetText(std::to_string(_amount));
}
