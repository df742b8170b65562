#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/Store/IRandomCardPurchase.h"

class UserProfileData;

// Not called by the game; kept on purpose.
/// Hands out a random card without charging, and shows a price that starts over each day by the hosted service's
/// clock. The store does not use it.
class RemoteRandomCardController final : public engine::Behaviour, public IRandomCardPurchase {
public:
    using Clock = std::chrono::system_clock;

    std::function<Clock::time_point()> deviceClock = &Clock::now;

    void Initialize(engine::Button& buyBtn, std::shared_ptr<RandomCardPriceScriptable> randomCardPriceScriptable,
                    engine::Label& buyPriceText, std::shared_ptr<Kestrin::UIState> openPackageState,
                    std::shared_ptr<DeckScriptable> randomCardsDeck) override;
    /// Does nothing when no card is locked.
    engine::Task<> BuyRandomCard() override;

private:
    void StartTimeCheck(const std::string& id);
    engine::Routine CheckTime();
    void CheckReset(Clock::time_point serverTime, const std::shared_ptr<UserProfileData>& profile);
    void UpdatePriceText();

    std::shared_ptr<RandomCardPriceScriptable> _prices;
    engine::Ref<engine::Label> _buyPriceText;
    std::shared_ptr<DeckScriptable> _randomCardsDeck;
    int _index = 0;
    /// A day of the month.
    int _nextResetDay = 0;
};
