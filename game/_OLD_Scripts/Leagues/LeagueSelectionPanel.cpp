/*
 * Fills one league card from its league data and switches it between a locked and an unlocked
 * look. SetData stores the league and the lock state and then calls UpdateUI, which can also run
 * alone to refresh the banner, texts and bar from the stored league. Handlers on the enter button
 * last until the card is destroyed.
 */
#include "game/_OLD_Scripts/Leagues/LeagueSelectionPanel.h"

#include "engine/graphics/Material.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/drawing/Image.h"
#include "match/Leagues/LeagueInfo.h"

namespace {

// An unset label is skipped and its text dropped, so UpdateUI can write every value without asking
// which labels the template has.
void Write(const engine::Ref<engine::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void LeagueSelectionPanel::Describe(engine::Type<LeagueSelectionPanel>& type) {
    // SetData and UpdateUI use _logo, lockedObj and unlockedObj without a null check, so these
    // must be set.
    type.Field("_logo", &LeagueSelectionPanel::_logo).Required();
    type.Field("_grayScaleMaterial", &LeagueSelectionPanel::_grayScaleMaterial);
    type.Field("_isUnlocked", &LeagueSelectionPanel::_isUnlocked);
    type.Field("lockedObj", &LeagueSelectionPanel::lockedObj).Required();
    type.Field("_trophyRequirement", &LeagueSelectionPanel::_trophyRequirement);
    type.Field("unlockedObj", &LeagueSelectionPanel::unlockedObj).Required();
    type.Field("_progressionBar", &LeagueSelectionPanel::_progressionBar);
    type.Field("_progressionLabel", &LeagueSelectionPanel::_progressionLabel);
    type.Field("_winScore", &LeagueSelectionPanel::_winScore);
    type.Field("_lossScore", &LeagueSelectionPanel::_lossScore);
    type.Field("_prizeValue", &LeagueSelectionPanel::_prizeValue);
    type.Field("_enterLeagueButton", &LeagueSelectionPanel::_enterLeagueButton).Required();
    type.Field("_enterLeagueEntryFeeValue", &LeagueSelectionPanel::_enterLeagueEntryFeeValue);
    type.Field("_enterLeagueText", &LeagueSelectionPanel::_enterLeagueText);
    type.Field("_leagueNameText", &LeagueSelectionPanel::_leagueNameText);
    type.Field("_coinImage", &LeagueSelectionPanel::_coinImage).Required();
    type.Field("_leagueInfo", &LeagueSelectionPanel::_leagueInfo);
    type.Field("_unlockButton", &LeagueSelectionPanel::_unlockButton);
    type.Field("_leagueNumberKey", &LeagueSelectionPanel::_leagueNumberKey);
    type.Field("_backKey", &LeagueSelectionPanel::_backKey);
    type.Field("_incompleteDeckKey", &LeagueSelectionPanel::_incompleteDeckKey);
    type.Field("_missingCardsKey", &LeagueSelectionPanel::_missingCardsKey);
    type.Field("_collectionKey", &LeagueSelectionPanel::_collectionKey);
    type.Operation("UpdateUI", &LeagueSelectionPanel::UpdateUI);
    type.Operation("UnlockCheat", &LeagueSelectionPanel::UnlockCheat);
}

// The leading :: is needed because the class has a method called LeagueInfo, which hides the type
// of that name here.
void LeagueSelectionPanel::SetData(std::shared_ptr<::LeagueInfo> info, bool isUnlocked) {
    _leagueInfo = std::move(info);
    _isUnlocked = isUnlocked;
    // Exactly one of the two objects is active afterwards.
    lockedObj->SetActive(!isUnlocked);
    unlockedObj->SetActive(isUnlocked);
    if (!isUnlocked) _logo->material = _grayScaleMaterial;
    UpdateUI();
}

void LeagueSelectionPanel::UpdateUI() {
    // Without a league the card keeps what it already shows, so a call before SetData does no
    // harm.
    if (!_leagueInfo) return;
    // A league without a banner leaves the current sprite in place.
    if (_leagueInfo->Banner()) _logo->sprite = _leagueInfo->Banner();
    Write(_leagueNameText, _leagueInfo->GetLeagueName());
    Write(_winScore, _leagueInfo->GetTrophiesWinString());
    Write(_lossScore, _leagueInfo->GetTrophiesLossString());
    Write(_prizeValue, std::to_string(_leagueInfo->MatchReward()));
    Write(_progressionLabel, _leagueInfo->GetLeagueTrophyProgressString(true));
    Write(_enterLeagueEntryFeeValue, std::to_string(_leagueInfo->EntryFee()));
    Write(_trophyRequirement, std::to_string(_leagueInfo->TrophiesToUnlock()));
    if (_progressionBar) _progressionBar->fillAmount = _leagueInfo->GetLeagueTrophyProgressFloat();
}

void LeagueSelectionPanel::UnlockCheat() {
    // The league is passed by value, so SetData moves from a copy and the member ends up with the
    // same league.
    SetData(_leagueInfo, true);
}

void LeagueSelectionPanel::OnDestroy() {
    if (_enterLeagueButton) _enterLeagueButton->onClick.RemoveAll();
}
