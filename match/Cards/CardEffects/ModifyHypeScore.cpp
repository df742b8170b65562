/*
 * Gives this card hype for its companions on the board and recounts whenever another card is
 * placed or moved. When the resolution starts the handlers go, which freezes the last count.
 */
#include "match/Cards/CardEffects/ModifyHypeScore.h"

#include "match/Cards/CardEffects/Side.h"
#include "match/Flow/Arithmetic.h"

void ModifyHypeScore::Describe(engine::Type<ModifyHypeScore>& type) {
    type.Field("changeFactor", &ModifyHypeScore::changeFactor);
}

void ModifyHypeScore::ExecuteEffect(const CardRef& card, bool isPlayer) {
    _isPlayer = isPlayer;
    _card = card;
    Attach(GameEvents::CardPlacement, &ModifyHypeScore::OnCardPlacement);
    Attach(GameEvents::MatchEnd, &ModifyHypeScore::OnMatchEnd);
    Attach(GameEvents::TurnResolutionStart, &ModifyHypeScore::OnTurnResolutionStarted);
    UpdateBuffEffect();
}

void ModifyHypeScore::RevertEffect(const CardRef& card, bool /*isPlayer*/) {
    RemoveHype(*card, _buffAmount);
    ClearEvents();
}

void ModifyHypeScore::UpdateBuffEffect() {
    // The one taken off is this card itself, which must already be on the board: with a factor of
    // 3, four cards give 9.
    _buffAmount = Product(changeFactor, Count(Side(_isPlayer).Board()) - 1);
    AddHype(*_card, _buffAmount);
}

void ModifyHypeScore::OnCardPlacement(const CardPtr& card, PlayerType /*side*/, CardPlacement /*zone*/) {
    if (card == _card) return;
    // The old bonus has to go first, since the recount overwrites the recorded amount.
    RemoveHype(*_card, _buffAmount);
    UpdateBuffEffect();
}

void ModifyHypeScore::ClearEvents() {
    DetachAll();
}
