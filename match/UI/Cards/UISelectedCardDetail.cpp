/*
 * Draws the shared `CardsManager::SelectedCard` when the popup is enabled and again on each card
 * tap. Whoever raises the tap must therefore set the selection first, or the former card is drawn.
 */
#include "match/UI/Cards/UISelectedCardDetail.h"

#include "match/Cards/CardsManager.h"
#include "match/UI/Cards/CardDisplay.h"

void UISelectedCardDetail::Describe(engine::Type<UISelectedCardDetail>& type) {
    type.Field("cardDisplay", &UISelectedCardDetail::cardDisplay).Required();
}

const CardPtr& UISelectedCardDetail::SelectedCard() {
    return CardsManager::SelectedCard;
}

void UISelectedCardDetail::OnEnable() {
    ShowSelectedCard();
    // The hand can still be tapped while the popup is open.
    Listen(GameEvents::PlayerCardTap, &UISelectedCardDetail::ShowSelectedCard);
}

void UISelectedCardDetail::ShowSelectedCard() {
    cardDisplay->DisplayCard(SelectedCard());
}
