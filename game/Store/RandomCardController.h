#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "game/Store/IRandomCardPurchase.h"

/// The menu's card store: it ties the buy button to a purchase that lasts as long as the scene.
class RandomCardController final : public engine::Behaviour {
public:
    /// Owned by an object of the same scene.
    IRandomCardPurchase* randomCardPurchase = nullptr;

    static void Describe(engine::Type<RandomCardController>& type);

private:
    void OnCreate() override;

    engine::Ref<engine::Button> _buyBtn;
    engine::Ref<engine::Label> _buyPriceText;
    std::shared_ptr<RandomCardPriceScriptable> _randomCardsScriptable;
    std::shared_ptr<Kestrin::UIState> _openPackageState;
    std::shared_ptr<DeckScriptable> _randomCardsDeck;
};
