/*
 * Turns a click on the back button into the `CardDetailClose` event. It hides nothing itself and
 * leaves that to the event's listeners.
 */
#include "match/UI/Cards/UICloseCardDetail.h"

#include "core/Events/GameEvents.h"
#include "engine/ui/controls/Button.h"

void UICloseCardDetail::Describe(engine::Type<UICloseCardDetail>& type) {
    type.Field("_back", &UICloseCardDetail::_back).Required();
    type.Operation("Close", &UICloseCardDetail::Close);
}

void UICloseCardDetail::OnEnable() {
    Listen(_back->onClick, &UICloseCardDetail::Close);
}

void UICloseCardDetail::Close() {
    GameEvents::CardDetailClose.Raise();
}
