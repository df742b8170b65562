/*
 * Ties one card to its `CardDisplay` and redraws it when the card or the player's energy changes.
 * It also decides whether the card can be selected, and passes a selection on as an event without
 * moving the view itself. The view may exist without a card, so the event and frame handlers check
 * for one.
 */
#include "match/UI/Hand/CardPlayerHand.h"

#include <utility>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/BoxCollider2D.h"
#include "match/Cards/CardScriptable.h"
#include "match/Flow/MatchManager.h"
#include "match/UI/Cards/CardDisplay.h"

void CardPlayerHand::Describe(engine::Type<CardPlayerHand>& type) {
    type.Field("_unaffordable", &CardPlayerHand::_unaffordable);
}

void CardPlayerHand::OnEnable() {
    if (_scriptable) CardVisuals().DisplayCard(_scriptable);
    Listen(GameEvents::CardModified, &CardPlayerHand::OnCardModified);
    Listen(GameEvents::EnergyUpdate, &CardPlayerHand::OnEnergyUpdate);
}

// A card that follows the energy changes unannounced, and may hear of the energy after its view does.
void CardPlayerHand::OnEnergyUpdate(int /*energy*/, PlayerType side) {
    if (side == PlayerType::Player) _hasEnergyChanged = true;
}

void CardPlayerHand::OnLateFrame() {
    // However many energy events a frame brings, the card is redrawn once, after they have been
    // heard.
    if (std::exchange(_hasEnergyChanged, false) && _scriptable) CardVisuals().DisplayCard(_scriptable);
    ShowWhetherAffordable();
}

// Costs and energy change in many ways, some unannounced, so the look is checked every frame.
void CardPlayerHand::ShowWhetherAffordable() {
    if (!_unaffordable) return;
    // `CanSelectCard` reads both the card and the match, so the two checks before it must stay
    // first.
    const bool isOutOfReach = _scriptable && MatchManager::HasInstance() && !CanSelectCard();
    if (_unaffordable->IsEnabled() != isOutOfReach) _unaffordable->SetEnabled(isOutOfReach);
}

void CardPlayerHand::OnCardModified(const CardPtr& card, CardVariableAttributes, CardModifyType, int) {
    if (card == _scriptable) CardVisuals().DisplayCard(card);
}

void CardPlayerHand::SetScriptable(CardPtr card) {
    _scriptable = std::move(card);
    CardVisuals().DisplayCard(_scriptable);
}

CardDisplay& CardPlayerHand::CardVisuals() const {
    return Owner().Require<CardDisplay>();
}

engine::BoxCollider2D& CardPlayerHand::BoxCollider() const {
    return Owner().Require<engine::BoxCollider2D>();
}

bool CardPlayerHand::ReadyToUse() {
    const auto& match = MatchManager::Instance;
    return match && match->MatchInProgress() && match->IsPlayMoment();
}

bool CardPlayerHand::CanSelectCard() const {
    // Energy equal to the cost is enough: a card of cost 3 can be selected with 3 energy. A placed
    // card skips the comparison.
    return IsPlaced || MatchManager::Instance->PlayerEnergy() >= _scriptable->energyCost();
}

void CardPlayerHand::SelectCard() {
    if (CanSelectCard()) GameEvents::SelectCard.Raise(_scriptable, PlayerType::Player);
}
