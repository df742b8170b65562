#pragma once

#include <memory>

#include "engine/tasks/Task.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Kestrin {
class UIState;
}

class DeckScriptable;
class RandomCardPriceScriptable;

/// A way to sell a random card. Each takes what it needs from the store's parts.
class IRandomCardPurchase {
public:
    virtual ~IRandomCardPurchase() = default;

    virtual void Initialize(engine::Button& buyBtn,
                            std::shared_ptr<RandomCardPriceScriptable> randomCardPriceScriptable,
                            engine::Label& buyPriceText, std::shared_ptr<Kestrin::UIState> openPackageState,
                            std::shared_ptr<DeckScriptable> randomCardsDeck) = 0;
    /// Completes when the purchase has run, whether or not a card was sold.
    virtual engine::Task<> BuyRandomCard() = 0;
};
