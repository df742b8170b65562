/*
 * Switches on the help tabs of tutorials already seen and, after each change, decides whether the
 * row of tabs is worth showing.
 */
#include "game/FTUE/GameInfoPopupController.h"

#include <algorithm>

#include "kestrin/UIState/UIState.h"

void GameInfoPopupController::Tab::Describe(engine::Type<Tab>& type) {
    type.Field("infoState", &Tab::infoState).Required();
    type.Field("tab", &Tab::tab).Required();
}

void GameInfoPopupController::Describe(engine::Type<GameInfoPopupController>& type) {
    type.Field("tabs", &GameInfoPopupController::tabs);
    type.Field("_tabStrip", &GameInfoPopupController::_tabStrip);
    type.Operation("UnlockAllTabs", &GameInfoPopupController::UnlockAllTabs);
}

void GameInfoPopupController::UnlockTab(const std::shared_ptr<Kestrin::UIState>& state) {
    const auto entry = std::ranges::find(tabs, state, &Tab::infoState);
    if (entry != tabs.end()) entry->tab->SetActive(true);
    // Runs even when no tab matched, which is harmless, since the count is taken afresh from the
    // tabs.
    ShowTabsIfAChoice();
}

void GameInfoPopupController::UnlockAllTabs() {
    for (const Tab& entry : tabs) entry.tab->SetActive(true);
    ShowTabsIfAChoice();
}

void GameInfoPopupController::ShowTabsIfAChoice() {
    if (!_tabStrip) return;
    const auto unlocked = std::ranges::count_if(tabs, [](const Tab& entry) { return entry.tab->IsActive(); });
    // One unlocked tab hides the row and two show it. The count reads each tab's own active flag,
    // so no separate tally has to be kept.
    _tabStrip->SetActive(unlocked > 1);
}
