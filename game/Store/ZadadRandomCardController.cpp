/*
 * Sells a weighted random card for coins, at a price that follows the number of purchases.
 * Initialize loads the saved count and looks for cards that are left; BuyRandomCard decides
 * whether a sale may start, and SellCard carries it out. _work holds the task of that load or of
 * the latest sale, so no sale starts while either is running. _index picks the step of the price
 * ladder, and UpdatePrice brings it back into range after it is set.
 */
#include "game/Store/ZadadRandomCardController.h"

#include <algorithm>

#include "core/Audio/CardPurchaseAudioButton.h"
#include "core/Currency/Currency.h"
#include "core/DataManagement/DataManager.h"
#include "core/Events/GameEvents.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/OpenCardPackage/OpenPackageScreen.h"
#include "game/SaveData/PlayerRecords.h"
#include "game/SaveData/Transaction.h"
#include "game/Store/RandomCardPriceScriptable.h"
#include "kestrin/UIState/UIStateController.h"

using _Project::Screens::OpenCardPackage::OpenPackageScreen;
using engine::Task;
using Kestrin::UIStateController;

namespace {

/// The draw includes both 0 and the sum of the weights, which gives the first candidate one extra chance.
CardPtr DrawByWeight(const std::vector<RandomCardPriceScriptable::Weights>& candidates) {
    int sum = 0;
    for (const auto& candidate : candidates) sum += candidate.weight;
    // With weights 2 and 3 the draw is 0 to 5: 0, 1 and 2 give the first card, and 3, 4 and 5 the
    // second. A later candidate of weight 0 is never drawn, because the total before it has
    // already matched.
    const int drawn = engine::Random::Range(0, sum + 1);

    int runningTotal = 0;
    for (const auto& candidate : candidates) {
        runningTotal += candidate.weight;
        if (runningTotal >= drawn) return candidate.card;
    }
    // Reached only without candidates, since the last running total equals the sum. SellCard then
    // ends before it charges anything.
    return nullptr;
}

}  // namespace

void ZadadRandomCardController::Initialize(engine::Button& buyBtn,
                                           std::shared_ptr<RandomCardPriceScriptable> randomCardPriceScriptable,
                                           engine::Label& buyPriceText,
                                           std::shared_ptr<Kestrin::UIState> openPackageState,
                                           std::shared_ptr<DeckScriptable> /*randomCardsDeck*/) {
    _buyBtn = &buyBtn;
    _weights = std::move(randomCardPriceScriptable);
    _buyPriceText = &buyPriceText;
    _openPackageState = std::move(openPackageState);
    // Kept in _work so that BuyRandomCard turns clicks away until the saved count has arrived.
    _work = LoadPurchaseCount();
    CheckAllCards();
}

void ZadadRandomCardController::OnEnable() {
    // The component can be enabled before Initialize has supplied the prices, and there is nothing
    // to check then.
    if (_weights) CheckAllCards();
}

Task<> ZadadRandomCardController::LoadPurchaseCount() {
    _index = (co_await DataManager::EnsureData<UserProfileData>())->randomPurchaseIndex;
    UpdatePrice();
}

Task<> ZadadRandomCardController::CheckAllCards() {
    const auto decks = co_await DataManager::EnsureData<UserDeckBuildData>();
    if (!_weights->Candidates(*decks).empty()) co_return;
    GameEvents::UnlockedAllCards.Raise();
    _haveAllCards = true;
}

Task<> ZadadRandomCardController::BuyRandomCard() {
    // Checked again at each attempt, since the balance may have changed since the price was last
    // shown. It also picks the matching button sound.
    CheckCoins();
    const bool isBusy = !_work.IsCompleted() || UIStateController::Service->IsStateActive(_openPackageState);
    if (isBusy || !_enoughCoins) return Task<>::FromResult();
    return _work = SellCard();
}

Task<> ZadadRandomCardController::SellCard() {
    const PlayerRecords records = co_await PlayerRecords::Load();
    const CardPtr card = DrawByWeight(_weights->Candidates(*records.decks));
    if (!card) co_return;

    const int purchases = _index + 1;
    // Buy receives the changes as a function instead of finding them already made. The count is
    // captured by value, and _index follows only after Buy has reported success.
    const auto grant = [card, purchases](UserProfileData& profile, UserDeckBuildData& decks) {
        decks.Unlock(card);
        profile.randomPurchaseIndex = purchases;
    };
    if (!co_await Transaction::Buy(CurrencyType::SC, Price(), grant)) co_return;

    _index = purchases;
    // The search includes inactive objects because the state that shows the package is set only at
    // the end; the screen has its card by then.
    if (auto* screen = engine::Scenes::FindFirst<OpenPackageScreen>(engine::Include::Inactive))
        screen->SetCardData(card);
    UpdatePrice();
    co_await CheckAllCards();
    UIStateController::Service->SetState(_openPackageState, true);
}

void ZadadRandomCardController::UpdatePrice() {
    // OnLoaded guarantees at least one step, so the upper bound is never below 0. With a ladder of
    // three, the index goes from 2 to 3 after a sale and back to 2 here, which repeats the last
    // price.
    _index = std::clamp(_index, 0, static_cast<int>(_weights->zadadPrices.size()) - 1);
    if (_haveAllCards) return;
    CheckCoins();
    _buyPriceText->SetText(std::to_string(Price()));
}

void ZadadRandomCardController::CheckCoins() {
    _enoughCoins = Currency::HasEnoughCurrency(CurrencyType::SC, Price());
    auto* sound = engine::Scenes::FindFirst<CardPurchaseAudioButton>();
    // The sound component is optional; _enoughCoins is already set at this point.
    if (!sound) return;
    if (_enoughCoins) {
        sound->SetEnoughCoinsAudio();
    } else {
        sound->SetInsufficientCoinsAudio();
    }
}

int ZadadRandomCardController::Price() const {
    // at() throws for an index outside the ladder, so _index has to go through UpdatePrice after a
    // change and before the price is read.
    return _weights->zadadPrices.at(_index);
}
