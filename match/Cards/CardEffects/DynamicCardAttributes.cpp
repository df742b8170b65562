/*
 * Ties the card's base cost to its side's energy, and its base score to that cost times the
 * authored score. Energy updates and energy modifiers lead to RecalculateAttributes, except
 * between placement and return, when _ignoreChanges freezes the numbers. Placements also reveal
 * copies of the card, whose effects are started here and kept in _copies so that ForgetMatch
 * reaches them.
 */
#include "match/Cards/CardEffects/DynamicCardAttributes.h"

#include <utility>

#include "match/Cards/CardEffects/Side.h"
#include "match/Flow/Arithmetic.h"

void DynamicCardAttributes::ExecuteEffect(const CardRef& card, bool isPlayer) {
    _card = card;
    _isPlayer = isPlayer;
    // Must be read before the first recalculation overwrites scoreBase, or the multiplier would
    // build on its own result.
    _originalScore = card->scoreBase;
    Attach(GameEvents::EnergyUpdate, &DynamicCardAttributes::OnEnergyUpdate);
    Attach(GameEvents::CardModified, &DynamicCardAttributes::OnCardModified);
    Attach(GameEvents::LevelRestart, &DynamicCardAttributes::ClearEvents);
    Attach(GameEvents::MatchEnd, &DynamicCardAttributes::OnMatchEnd);
    Attach(GameEvents::BoardBeforePlaceCard, &DynamicCardAttributes::OnCardPlaced);
    Attach(GameEvents::BoardAfterReturnCard, &DynamicCardAttributes::OnCardReturned);
    Attach(GameEvents::CardPlacement, &DynamicCardAttributes::OnCardPlacement);
}

void DynamicCardAttributes::ForgetMatch() {
    for (const auto& copy : _copies) copy->ForgetMatch();
    CardEffect::ForgetMatch();
}

void DynamicCardAttributes::RecalculateAttributes(int energy) {
    // The base makes up for the modifiers so that the final cost equals the energy: with 5 energy,
    // a buff of 1 and a debuff of 2, it is 4, and 4 - 1 + 2 is 5. An authored score of 3 then
    // gives 12.
    _card->energyBase = Difference(Sum(energy, _card->energyBuff()), _card->energyDebuff());
    _card->scoreBase = Product(_card->energyBase, _originalScore);
}

void DynamicCardAttributes::OnEnergyUpdate(int energy, PlayerType side) {
    if (!_ignoreChanges && side == Side(_isPlayer).Type()) RecalculateAttributes(energy);
}

void DynamicCardAttributes::OnCardModified(const CardPtr& card, CardVariableAttributes attribute,
                                           CardModifyType /*kind*/, int /*value*/) {
    // Score modifiers are passed over because the formula reads only the energy ones.
    if (_ignoreChanges || card != _card || attribute != CardVariableAttributes::Energy) return;
    RecalculateAttributes(Side(_isPlayer).Energy());
}

void DynamicCardAttributes::OnCardPlaced(const CardPtr& card, PlayerType /*side*/) {
    // The payment comes next, and must not take the card's hype down with the energy.
    if (card == _card) _ignoreChanges = true;
}

void DynamicCardAttributes::OnCardReturned(const CardPtr& card, PlayerType /*side*/) {
    if (card != _card) return;
    // The flag only blocks the event handlers, so this direct call catches up on changes that came
    // while the numbers were frozen.
    _ignoreChanges = false;
    RecalculateAttributes(Side(_isPlayer).Energy());
}

void DynamicCardAttributes::OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement /*zone*/) {
    const bool isPlayer = side == PlayerType::Player;
    if (card != _card) return StartIfCopy(card, isPlayer);
    // The exchange stores the new holder and yields the former one, so only a change of sides
    // recalculates.
    if (std::exchange(_isPlayer, isPlayer) != isPlayer) OnEnergyUpdate(Side(isPlayer).Energy(), side);
}

// A copy made during the match has missed `onMatchStart`, and was born with the numbers of that moment.
void DynamicCardAttributes::StartIfCopy(const CardPtr& card, bool isPlayer) {
    const auto copy = std::dynamic_pointer_cast<DynamicCardAttributes>(card->onMatchStart);
    // A copy whose _card is set has been started already, and starting it again would attach its
    // handlers twice.
    if (!copy || copy->_card || card->baseID() != _card->baseID()) return;

    // Comes before ExecuteEffect, which takes scoreBase as the authored score: a copy born with 12
    // from an authored 3 would otherwise multiply 12.
    card->scoreBase = _originalScore;
    copy->ExecuteEffect(card.get(), isPlayer);
    copy->RecalculateAttributes(Side(isPlayer).Energy());
    _copies.push_back(copy);
}

void DynamicCardAttributes::ClearEvents() {
    DetachAll();
}
