/*
 * A tap copies the displayed card into the shared selection and then switches the zoom state on.
 * In that order, whatever the state shows can already read the card.
 */
#include "match/UI/Cards/ZoomCard.h"

#include "kestrin/UIState/UIStateController.h"
#include "match/Cards/CardsManager.h"
#include "match/UI/Cards/CardDisplay.h"

void ZoomCard::Describe(engine::Type<ZoomCard>& type) {
    type.Field("_zoomState", &ZoomCard::_zoomState).Required();
    type.Field("_cardScritable", &ZoomCard::_cardScritable);
    type.Operation("OnTap", &ZoomCard::OnTap);
}

void ZoomCard::OnTap() {
    CardsManager::SelectedCard = Owner().Require<CardDisplay>().CurrentCard();
    Kestrin::UIStateController::Service->SetState(_zoomState, true);
}
