/*
 * Fills the campaign screen anew each time it is enabled, from the global selection and the
 * campaign's progress. The number of finished matches serves as the index of the current stage,
 * and a window of consecutive stages around it is sized to the display. Each stage in the window
 * becomes a model, from which the progress bar makes a dot and the shield creator then dresses
 * that dot.
 */
#include "game/Campaign/UI/CampaignScreen.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/drawing/Image.h"
#include "game/Campaign/UI/CampaignNodeModel.h"
#include "game/Campaign/UI/CampaignProgressBar.h"
#include "game/Campaign/UI/EnemiesShieldCreator.h"
#include "game/Menu/MenuController.h"
#include "kestrin/UIState/UIStateController.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacter.h"

namespace _Project::Screens::Campaign {
namespace {

constexpr float kWideAspectRatio = 2;
constexpr int kEnemiesOnWideBar = 5;
constexpr int kEnemiesOnNarrowBar = 4;
constexpr int kEnemiesAhead = 2;

}  // namespace

void CampaignScreen::Describe(engine::Type<CampaignScreen>& type) {
    type.Field("_progressBar", &CampaignScreen::_progressBar).Required();
    type.Field("_enemiesShieldCreator", &CampaignScreen::_enemiesShieldCreator).Required();
    type.Field("_playButton", &CampaignScreen::_playButton).Required();
    type.Field("_promotionPopupUiState", &CampaignScreen::_promotionPopupUiState).Required();
    type.Field("_charImage", &CampaignScreen::_charImage).Required();
    type.Field("_charNameText", &CampaignScreen::_charNameText).Required();
    type.Field("_winStreakText", &CampaignScreen::_winStreakText).Required();
    type.Field("_deckText", &CampaignScreen::_deckText).Required();
    type.Operation("PlayGame", &CampaignScreen::PlayGame);
    type.Operation("OpenPromotionPopup", &CampaignScreen::OpenPromotionPopup);
}

float CampaignScreen::AspectRatio() {
    return engine::Screen::Aspect();
}

int CampaignScreen::EnemiesOnBar() {
    return AspectRatio() >= kWideAspectRatio ? kEnemiesOnWideBar : kEnemiesOnNarrowBar;
}

// One place goes to the current stage and two to those ahead, and the rest lie behind it. With
// five places and current stage 7, two lie behind, so the window runs from 5 to 9. At stage 0 the
// start is held at 0, and more than two stages lie ahead.
int CampaignScreen::GetInitialEnemyId(int currentEnemyId, int enemiesOnBar) {
    const int enemiesBehind = enemiesOnBar - 1 - kEnemiesAhead;
    return std::max(0, currentEnemyId - enemiesBehind);
}

void CampaignScreen::OnCreate() {
    _playButton->onClick.Add(this, &CampaignScreen::PlayGame);
}

void CampaignScreen::OnEnable() {
    ShowPlayer();
    ShowPath();
    if (CampaignManager::Instance->NeedShowPromotionPopup()) OpenPromotionPopup();
}

void CampaignScreen::ShowPlayer() {
    if (const auto& character = GlobalSelection::PlayerCharacter()) {
        _charNameText->SetText(character->actorName);
        _charImage->sprite = character->fullBodyRender;
    }
    // The index counts from 0 and the label from 1, so index 0 reads as 1.
    _deckText->SetText(std::to_string(GlobalSelection::PlayerDeckIndex + 1));
    _winStreakText->SetText(std::to_string(CampaignManager::Instance->Progress().WinStreak));
}

void CampaignScreen::ShowPath() {
    const int current = CampaignManager::Instance->Progress().FinishedMatches;
    const int count = EnemiesOnBar();
    const int first = GetInitialEnemyId(current, count);
    // Dots from an earlier enable have to go before new ones are made.
    _progressBar->Reset(count);
    for (int position = 0; position < count; ++position) {
        const CampaignNodeModel model(position, first + position, current);
        _enemiesShieldCreator->CreateEnemyShield(model, _progressBar->CreateEnemyDot(model));
    }
}

void CampaignScreen::PlayGame() {
    // OnCreate adds this handler once and OnEnable does not add it back, so a second press of the
    // button does not start another load.
    _playButton->onClick.Remove(this, &CampaignScreen::PlayGame);
    MenuController::Instance->LoadGamePlay();
}

void CampaignScreen::OpenPromotionPopup() {
    Kestrin::UIStateController::Service->SetState(_promotionPopupUiState, true);
}

}  // namespace _Project::Screens::Campaign
