#include "match/UI/Hand/UIRefusedCard.h"

#include "core/Localize/TextLocalization.h"
#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "match/Cards/CardScriptable.h"
#include "match/Flow/MatchManager.h"

using Localize::TextLocalization;

void UIRefusedCard::Describe(engine::Type<UIRefusedCard>& type) {
    type.Field("_key", &UIRefusedCard::_key).Required();
    type.Field("_notice", &UIRefusedCard::_notice).Required();
    type.Field("_label", &UIRefusedCard::_label).Required();
    type.Field("showSeconds", &UIRefusedCard::showSeconds).Min(0);
    type.Field("_leavingSeconds", &UIRefusedCard::_leavingSeconds).Min(0);
    type.Operation("Show", &UIRefusedCard::Show);
}

void UIRefusedCard::Show(const CardPtr& card) {
    if (!card || !MatchManager::HasInstance()) return;
    _label->SetText(TextLocalization::Format(TextLocalization::Localize(_key), card->energyCost(),
                                             MatchManager::Instance->PlayerEnergy()));
    _hiding.Stop();
    // Switched on afresh, the notice enters again.
    _notice->SetActive(false);
    _notice->SetActive(true);
    _hiding = Run(HideLater());
}

void UIRefusedCard::OnDisable() {
    _notice->SetActive(false);
}

engine::Routine UIRefusedCard::HideLater() {
    co_await engine::GameSeconds(showSeconds);
    if (auto* animator = _notice->Get<engine::Animator>()) animator->SetTrigger("out");
    co_await engine::GameSeconds(_leavingSeconds);
    _notice->SetActive(false);
}
