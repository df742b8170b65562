/*
 * Writes a card's texts and colour into one row and switches the row's object on, or switches it
 * off again. `DisplayCard` needs a card.
 */
#include "match/UI/Cards/CardDisplaySummary.h"

#include "engine/text/Label.h"
#include "engine/ui/drawing/Image.h"
#include "match/Cards/CardExtensions.h"
#include "match/Cards/CardScriptable.h"

void CardDisplaySummary::Describe(engine::Type<CardDisplaySummary>& type) {
    type.Field("_name", &CardDisplaySummary::_name).Required();
    type.Field("_energy", &CardDisplaySummary::_energy).Required();
    type.Field("_background", &CardDisplaySummary::_background).Required();
}

void CardDisplaySummary::OnStart() {
    // A card may be given before the first start, and its row must then stay visible.
    if (!_isDisplayingCard) HideDisplay();
}

void CardDisplaySummary::DisplayCard(const CardPtr& card) {
    _name->SetText(card->cardName);
    _energy->SetText(std::to_string(card->energyCost()));
    _background->color = CardExtensions::GetColor(*card);
    _isDisplayingCard = true;
    Owner().SetActive(true);
}

void CardDisplaySummary::HideDisplay() {
    Owner().SetActive(false);
    _isDisplayingCard = false;
}
