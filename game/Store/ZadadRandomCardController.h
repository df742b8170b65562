#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "game/Store/IRandomCardPurchase.h"

/// Sells a locked card, drawn by weight, for coins. The price climbs a ladder with each purchase.
class ZadadRandomCardController final : public engine::Behaviour, public IRandomCardPurchase {
public:
    void Initialize(engine::Button& buyBtn, std::shared_ptr<RandomCardPriceScriptable> randomCardPriceScriptable,
                    engine::Label& buyPriceText, std::shared_ptr<Kestrin::UIState> openPackageState,
                    std::shared_ptr<DeckScriptable> randomCardsDeck) override;
    /// Does nothing while an earlier purchase is under way or its pack is still being opened.
    engine::Task<> BuyRandomCard() override;

private:
    void OnEnable() override;

    engine::Task<> LoadPurchaseCount();
    engine::Task<> CheckAllCards();
    engine::Task<> SellCard();
    void UpdatePrice();
    void CheckCoins();
    int Price() const;

    engine::Ref<engine::Button> _buyBtn;
    std::shared_ptr<RandomCardPriceScriptable> _weights;
    engine::Ref<engine::Label> _buyPriceText;
    std::shared_ptr<Kestrin::UIState> _openPackageState;
    /// The step of the price ladder.
    int _index = 0;
    bool _enoughCoins = false;
    bool _haveAllCards = false;
    /// The reading of the purchase count, and then the latest sale.
    engine::Task<> _work = engine::Task<>::FromResult();
};
