#include "match/Cards/CardEffects/DynamicCardAttributes.h"

#include "match/Cards/CardEffects/Side.h"
#include "match/Flow/Arithmetic.h"

void DynamicCardAttributes::ExecuteEffect(const CardRef& card, bool isPlayer) {
    _card = card;
    _isPlayer = isPlayer;
    _originalScore = card->scoreBase;
    Attach(GameEvents::EnergyUpdate, &DynamicCardAttributes::OnEnergyUpdate);
    Attach(GameEvents::CardModified, &DynamicCardAttributes::OnCardModified);
    Attach(GameEvents::LevelRestart, &DynamicCardAttributes::ClearEvents);
    Attach(GameEvents::MatchEnd, &DynamicCardAttributes::OnMatchEnd);
    Attach(GameEvents::BoardBeforePlaceCard, &DynamicCardAttributes::OnCardPlaced);
    Attach(GameEvents::BoardAfterReturnCard, &DynamicCardAttributes::OnCardReturned);
}

void DynamicCardAttributes::RecalculateAttributes(int energy) {
    _card->energyBase = Difference(Sum(energy, _card->energyBuff()), _card->energyDebuff());
    _card->scoreBase = Product(_card->energyBase, _originalScore);
}

void DynamicCardAttributes::OnEnergyUpdate(int energy, PlayerType side) {
    if (!_ignoreChanges && side == Side(_isPlayer).Type()) RecalculateAttributes(energy);
}

void DynamicCardAttributes::OnCardModified(const CardPtr& card, CardVariableAttributes attribute,
                                           CardModifyType /*kind*/, int /*value*/) {
    if (_ignoreChanges || card != _card || attribute != CardVariableAttributes::Energy) return;
    RecalculateAttributes(Side(_isPlayer).Energy());
}

void DynamicCardAttributes::OnCardPlaced(const CardPtr& card, PlayerType /*side*/) {
    // The payment comes next, and must not take the card's hype down with the energy.
    if (card == _card) _ignoreChanges = true;
}

void DynamicCardAttributes::OnCardReturned(const CardPtr& card, PlayerType /*side*/) {
    if (card != _card) return;
    _ignoreChanges = false;
    RecalculateAttributes(Side(_isPlayer).Energy());
}

void DynamicCardAttributes::ClearEvents() {
    Detach(GameEvents::EnergyUpdate, &DynamicCardAttributes::OnEnergyUpdate);
    Detach(GameEvents::CardModified, &DynamicCardAttributes::OnCardModified);
    Detach(GameEvents::LevelRestart, &DynamicCardAttributes::ClearEvents);
    Detach(GameEvents::MatchEnd, &DynamicCardAttributes::OnMatchEnd);
    Detach(GameEvents::BoardBeforePlaceCard, &DynamicCardAttributes::OnCardPlaced);
    Detach(GameEvents::BoardAfterReturnCard, &DynamicCardAttributes::OnCardReturned);
}
