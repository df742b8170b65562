/*
 * Writes two numbers into labels, first on enabling and then whenever an event reports a change. A
 * placed or modified card makes it read both values again from the managers, while an energy event
 * brings its own value. Both managers must exist by the time this is enabled.
 */
#include "match/UI/Turns/UIPlayerBoard.h"

#include "engine/text/Label.h"
#include "match/Cards/CardsManager.h"
#include "match/Flow/MatchManager.h"

void UIPlayerBoard::Describe(engine::Type<UIPlayerBoard>& type) {
    type.Field("_energy", &UIPlayerBoard::_energy).Required();
    type.Field("_hypeScore", &UIPlayerBoard::_hypeScore).Required();
}

void UIPlayerBoard::OnEnable() {
    UpdateAll();
    Listen(GameEvents::CardPlacement, &UIPlayerBoard::OnCardPlacement);
    Listen(GameEvents::EnergyUpdate, &UIPlayerBoard::OnEnergyUpdate);
    Listen(GameEvents::CardModified, &UIPlayerBoard::OnCardModified);
}

int UIPlayerBoard::PlayerEnergy() {
    return MatchManager::Instance->PlayerEnergy();
}

int UIPlayerBoard::PlayerHypeScore() {
    return CardsManager::Instance->PlayerResolutionHypeScore();
}

void UIPlayerBoard::UpdateAll() {
    UpdateEnergy(std::to_string(PlayerEnergy()));
    UpdateHyperScore(std::to_string(PlayerHypeScore()));
}

void UIPlayerBoard::UpdateEnergy(std::string text) {
    _energy->SetText(std::move(text));
}

void UIPlayerBoard::UpdateHyperScore(std::string text) {
    _hypeScore->SetText(std::move(text));
}

void UIPlayerBoard::OnEnergyUpdate(int currentEnergy, PlayerType player) {
    // The event is raised with a side, and the other side's energy must not overwrite this label.
    if (player == PlayerType::Player) UpdateEnergy(std::to_string(currentEnergy));
}
