/*
 * Turns game events into tutorial popups, each shown once per profile. The seen flags are read
 * from the profile at start into a map, which decides what to show; a newly shown tutorial is
 * marked there and in the saved profile. The help popup and the header button are looked up at
 * each use, since this object outlives the scenes that hold them.
 */
#include "game/FTUE/FTUEController.h"

#include "core/DataManagement/DataManager.h"
#include "core/Events/GameEvents.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "game/FTUE/GameInfoPopupController.h"
#include "game/SaveData/UserProfileData.h"
#include "kestrin/UIState/UIStateController.h"
#include "kestrin/UIState/UIStateSwitches.h"
#include "match/UI/Header/HeaderGameInfo.h"

using engine::Include;
using engine::Scenes;
using Kestrin::UIStateController;

namespace {

// The popup is searched for among inactive objects too, as it is normally closed at this moment. A
// missing popup or a null entry is passed over, so callers can hand on a failed lookup.
void UnlockHelpTab(const FTUESettingsScriptable::FTUEOrder* entry) {
    auto* help = Scenes::FindFirst<GameInfoPopupController>(Include::Inactive);
    if (help && entry) help->UnlockTab(entry->ftueState);
}

}  // namespace

void FTUEController::Describe(engine::Type<FTUEController>& type) {
    type.Field("_ftueSettings", &FTUEController::_ftueSettings).Required();
    type.Field("_welcomeInfo", &FTUEController::_welcomeInfo);
    type.Field("_deckInfo", &FTUEController::_deckInfo).Required();
    type.Field("_unlockablesInfo", &FTUEController::_unlockablesInfo).Required();
    type.Field("_gameplayInfo", &FTUEController::_gameplayInfo);
    type.Field("_infoBase", &FTUEController::_infoBase).Required();
}

void FTUEController::OnCreate() {
    // A duplicate that cannot claim the instance is not kept across loads.
    if (ClaimInstance()) Owner().KeepAcrossLoads();
}

void FTUEController::OnEnable() {
    Listen(GameEvents::InitializedVariables, [this] { ShowFTUE(FTUE::Welcome); });
    Listen(GameEvents::OpenDeckBuilder, [this] { ShowFTUE(FTUE::Collection); });
    Listen(GameEvents::MatchStart, [this](PlayerType) { ShowFTUE(FTUE::Gameplay); });
    Listen(GameEvents::ShowUnlockablesFTUE, [this] { ShowFTUE(FTUE::Unlockables); });
    Listen(GameEvents::ShowUnlockablesFTUE, [this] { UpdateHeaderInfoButton(FTUE::Unlockables); });
    Listen(GameEvents::OpenDeckBuilder, [this] { UpdateHeaderInfoButton(FTUE::Collection); });
}

void FTUEController::LoadFTUE() {
    DataManager::EnsureData<UserProfileData>().Then(this, [this](const std::shared_ptr<UserProfileData>& profile) {
        _ftueStates = profile->ftueStates;
        UnlockSeenTabs();
    });
}

// The tabs are unlocked before the seen check, so a popup in a newly loaded scene gets its tabs
// back even when no tutorial is due.
void FTUEController::ShowFTUE(FTUE ftue) {
    const auto* entry = _ftueSettings->FindByKind(ftue);
    if (!entry) return;
    UnlockHelpTab(entry);
    UnlockSeenTabs();

    const int index = entry->index;
    // A key that the map lacks is added as false, so a tutorial new to the profile counts as
    // unseen.
    if (_ftueStates[index]) return;
    if (ftue == FTUE::Gameplay) engine::Time::SetScale(0);
    // Marked before the profile arrives, so that a repeated event in the meantime does not open
    // the popup again.
    _ftueStates[index] = true;
    UIStateController::Service->SetState(_ftueSettings->ftueState, true);
    UIStateController::Service->SetState(entry->ftueState, true);

    // The index is captured by value, because the callback may run after this method has returned.
    DataManager::EnsureData<UserProfileData>().Then(this, [index](const std::shared_ptr<UserProfileData>& profile) {
        profile->ftueStates[index] = true;
        DataManager::Save(profile);
    });
}

void FTUEController::UnlockSeenTabs() const {
    for (const auto& [index, isSeen] : _ftueStates) {
        if (isSeen) UnlockHelpTab(_ftueSettings->FindByIndex(index));
    }
}

std::shared_ptr<Kestrin::UIState> FTUEController::GetStateByEnum(FTUE ftue) const {
    const auto* entry = _ftueSettings->FindByKind(ftue);
    return entry ? entry->ftueState : nullptr;
}

int FTUEController::GetIndexByEnum(FTUE ftue) const {
    const auto* entry = _ftueSettings->FindByKind(ftue);
    return entry ? entry->index : -1;
}

void FTUEController::UpdateHeaderInfoButton(FTUE ftue) {
    const auto* button = Scenes::FindFirst<HeaderGameInfo>(Include::Inactive);
    if (!button) return;
    Kestrin::UIStates& states = button->Owner().Require<UIStateListActivate>().StateList;
    // The list is replaced, not extended, so pages from an earlier kind do not pile up. A kind
    // other than these two leaves just the help popup itself.
    states = {_infoBase};
    if (ftue == FTUE::Collection) states.push_back(_deckInfo);
    if (ftue == FTUE::Unlockables) states.push_back(_unlockablesInfo);
}
