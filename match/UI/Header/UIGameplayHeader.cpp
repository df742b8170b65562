#include "match/UI/Header/UIGameplayHeader.h"

#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "engine/ui/drawing/Image.h"
#include "kestrin/UIState/UIStateController.h"
#include "match/Cards/CardsManager.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacter.h"
#include "match/Flow/MatchManager.h"
#include "match/UI/Header/UIScoreValue.h"

using enum PlayerType;
using UIPlayerHeader = UIGameplayHeader::UIPlayerHeader;

namespace {

const std::shared_ptr<PlayableCharacter>& CharacterOf(PlayerType side) {
    return side == Rival ? GlobalSelection::RivalCharacter() : GlobalSelection::PlayerCharacter();
}

bool IsWonBy(MatchVictoryCondition condition) {
    return MatchManager::MatchSettings().victoryCondition == condition;
}

}  // namespace

const std::int32_t UIPlayerHeader::ShowTrigger = engine::HashName("Show");
const std::int32_t UIPlayerHeader::HideTrigger = engine::HashName("Hide");

void UIPlayerHeader::Describe(engine::Type<UIPlayerHeader>& type) {
    type.Field("_animatorTurnIndicator", &UIPlayerHeader::_animatorTurnIndicator).Required();
    type.Field("_deck", &UIPlayerHeader::_deck).Required();
    type.Field("_hand", &UIPlayerHeader::_hand).Required();
    type.Field("_picture", &UIPlayerHeader::_picture);
    type.Field("Score", &UIPlayerHeader::_score).Required();
    type.Field("_name", &UIPlayerHeader::_name).Required();
}

void UIPlayerHeader::SetPicure(PlayerType side) const {
    const auto& character = CharacterOf(side);
    if (!character || !_picture) return engine::Log::Error("Null Global Selection");
    _picture->sprite = character->gameplayHeaderIcon;
}

void UIPlayerHeader::SetName(PlayerType side) const {
    const auto& character = CharacterOf(side);
    if (!character) return;
    const std::size_t space = character->actorName.rfind(' ');
    std::string lastWord = character->actorName.substr(space == std::string::npos ? 0 : space + 1);
    std::erase(lastWord, '"');
    _name->SetText(std::move(lastWord));
}

void UIPlayerHeader::SetDeckAmount(std::string amount) const {
    _deck->SetText(std::move(amount));
}

void UIPlayerHeader::SetHandAmount(std::string amount) const {
    _hand->SetText(std::move(amount));
}

void UIPlayerHeader::ShowTurnIndicator() const {
    _animatorTurnIndicator->SetTrigger(ShowTrigger);
}

void UIPlayerHeader::HideTurnIndicator() const {
    _animatorTurnIndicator->SetTrigger(HideTrigger);
}

void UIGameplayHeader::Describe(engine::Type<UIGameplayHeader>& type) {
    type.Field("_UIToActivateTurn", &UIGameplayHeader::_UIToActivateTurn);
    type.Field("_delayToActivateTurns", &UIGameplayHeader::_delayToActivateTurns).Min(0);
    type.Field("updateTurnOnActorResolutionStart", &UIGameplayHeader::updateTurnOnActorResolutionStart);
    type.Field("_player", &UIGameplayHeader::_player);
    type.Field("_rival", &UIGameplayHeader::_rival);
}

int UIGameplayHeader::GetScore(PlayerType side) {
    if (IsWonBy(MatchVictoryCondition::TotalPoints)) return MatchManager::Instance->TotalScore(side);
    if (IsWonBy(MatchVictoryCondition::FirstOverHalf)) return MatchManager::Instance->RoundsWon(side);
    return 0;
}

int UIGameplayHeader::GetHandCount(PlayerType side) {
    return static_cast<int>(CardsManager::Instance->ZonesOf(side).hand.size());
}

int UIGameplayHeader::GetDeckCount(PlayerType side) {
    return static_cast<int>(CardsManager::Instance->ZonesOf(side).DeckCards().size());
}

PlayerType UIGameplayHeader::FirstPlayerToPlay() {
    return MatchManager::Instance->StartingPlayer();
}

void UIGameplayHeader::OnEnable() {
    UpdateAllHeader();
    Listen(GameEvents::CardPlacement, &UIGameplayHeader::OnCardPlacement);
    Listen(GameEvents::TotalScoreUpdate, &UIGameplayHeader::UpdateTotalScore);
    Listen(GameEvents::RoundsWonUpdate, &UIGameplayHeader::UpdateRoundsWon);
    Listen(Kestrin::UIStateController::Service->ChangeUIStateEvent, &UIGameplayHeader::OnUIStateChange);
    Listen(GameEvents::RoundTimerComplete, &UIGameplayHeader::OnRoundEnd);
    Listen(GameEvents::ActorResolutionStart, &UIGameplayHeader::OnActorResolutionStart);
    Listen(GameEvents::ActorResolutionEnd, &UIGameplayHeader::OnActorResolutionEnd);
    SetHerderPictures();
    SetHerderNames();
}

void UIGameplayHeader::UpdateAllHeader() {
    for (const PlayerType side : {Player, Rival}) UpdateHeader(side);
    for (const PlayerType side : {Player, Rival}) UpdateTotalScore(GetScore(side), side);
    for (const PlayerType side : {Player, Rival}) UpdateRoundsWon(GetScore(side), side);
}

void UIGameplayHeader::UpdateHeader(PlayerType side) {
    GetHeader(side).SetDeckAmount(std::to_string(GetDeckCount(side)));
    GetHeader(side).SetHandAmount(std::to_string(GetHandCount(side)));
}

void UIGameplayHeader::UpdateTotalScore(int score, PlayerType side) {
    if (IsWonBy(MatchVictoryCondition::TotalPoints)) UpdateHeaderValue(score, side);
}

void UIGameplayHeader::UpdateRoundsWon(int score, PlayerType side) {
    if (IsWonBy(MatchVictoryCondition::FirstOverHalf)) UpdateHeaderValue(score, side);
}

void UIGameplayHeader::UpdateHeaderValue(int score, PlayerType side) {
    GetHeader(side).Score()->SetScoreAmount(score);
}

void UIGameplayHeader::SetHerderPictures() {
    for (const PlayerType side : {Player, Rival}) GetHeader(side).SetPicure(side);
}

void UIGameplayHeader::SetHerderNames() {
    for (const PlayerType side : {Player, Rival}) GetHeader(side).SetName(side);
}

engine::Routine UIGameplayHeader::DelayShowFirstPlayerIndicator(float delay, PlayerType firstPlayer) {
    co_await engine::GameSeconds(delay);
    ShowFirstPlayerIndicator(firstPlayer);
}

void UIGameplayHeader::OnCardPlacement(const CardPtr& /*card*/, PlayerType side, CardPlacement /*placement*/) {
    UpdateHeader(side);
}

void UIGameplayHeader::OnUIStateChange(const std::shared_ptr<Kestrin::UIState>& state) {
    if (state == _UIToActivateTurn) Run(DelayShowFirstPlayerIndicator(_delayToActivateTurns, FirstPlayerToPlay()));
}

void UIGameplayHeader::OnRoundStart(int /*round*/, PlayerType /*side*/) {
    Run(DelayShowFirstPlayerIndicator(_delayToActivateTurns, FirstPlayerToPlay()));
}

void UIGameplayHeader::OnActorResolutionStart(int /*currentRounds*/, PlayerType player, bool /*haveCards*/) {
    if (updateTurnOnActorResolutionStart) GetHeader(player).ShowTurnIndicator();
    updateTurnOnActorResolutionStart = true;
}

void UIGameplayHeader::OnActorResolutionEnd(int /*currentRounds*/, PlayerType player, bool /*haveCards*/) {
    GetHeader(player).HideTurnIndicator();
}
