/*
 * Switches the slot's highlight object on or off, as the caller says.
 */
#include "match/UI/Hand/BoardAddCard.h"

void BoardAddCard::Describe(engine::Type<BoardAddCard>& type) {
    type.Field("_higlight", &BoardAddCard::_higlight).Required();
}

void BoardAddCard::SetHighlight(bool enabled) {
    _higlight->SetActive(enabled);
}
