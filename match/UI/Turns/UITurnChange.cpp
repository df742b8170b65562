/*
 * Writes the current round into a localized pattern each time the component is enabled, so the
 * object has to be enabled again to show a later round.
 */
#include "match/UI/Turns/UITurnChange.h"

#include "core/Localize/TextLocalization.h"
#include "engine/text/Label.h"
#include "match/Flow/MatchManager.h"

using Localize::TextLocalization;

void UITurnChange::Describe(engine::Type<UITurnChange>& type) {
    type.Field("_roundCount", &UITurnChange::_roundCount).Required();
}

void UITurnChange::OnEnable() {
    _roundCount->SetText(TextLocalization::Format(TextLocalization::Localize("gameplay_TurnNumber.Key"),
                                                  MatchManager::Instance->CurrentRound()));
}
