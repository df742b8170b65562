/*
 * Creates the purchase object of the store, hands it the parts set in the scene and lets the buy
 * button start it.
 */
#include "game/Store/RandomCardController.h"

#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/Store/RandomCardPriceScriptable.h"
#include "game/Store/ZadadRandomCardController.h"
#include "kestrin/UIState/UIState.h"
#include "match/Cards/DeckScriptable.h"

void RandomCardController::Describe(engine::Type<RandomCardController>& type) {
    type.Field("_buyBtn", &RandomCardController::_buyBtn).Required();
    type.Field("_buyPriceText", &RandomCardController::_buyPriceText).Required();
    type.Field("_randomCardsScriptable", &RandomCardController::_randomCardsScriptable).Required();
    type.Field("_openPackageState", &RandomCardController::_openPackageState).Required();
    // May be left unset, since ZadadRandomCardController ignores the deck that it is handed.
    type.Field("_randomCardsDeck", &RandomCardController::_randomCardsDeck);
}

void RandomCardController::OnCreate() {
    randomCardPurchase = &engine::Object::Create("randomCardObj").Add<ZadadRandomCardController>();
    randomCardPurchase->Initialize(*_buyBtn, _randomCardsScriptable, *_buyPriceText, _openPackageState,
                                   _randomCardsDeck);
    // Added after Initialize, so that a click finds a purchase that already has its parts. The
    // returned task is not awaited here.
    _buyBtn->onClick.Add(this, [this] { randomCardPurchase->BuyRandomCard(); });
}
