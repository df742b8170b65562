/*
 * Acts for the rival: it offers a card whenever the match allows one, and performs the tricks that
 * come back through the `PlayTrick` event. Choosing and performing are separate, so a card chosen
 * in `OnFrame` isn't animated there.
 */
#include "match/Actor/Exhibition/ExhibitionBotController.h"

#include <algorithm>

#include "match/Cards/CardsManager.h"
#include "match/Flow/MatchManager.h"

void ExhibitionBotController::OnEnable() {
    ExhibitionActorController::OnEnable();
    Listen(GameEvents::PlayTrick, &ExhibitionBotController::OnCardPlayed);
}

void ExhibitionBotController::OnFrame() {
    if (!MatchManager::HasInstance()) return;
    const MatchManager& match = *MatchManager::Instance;
    const int energy = match.RivalEnergy();
    if (!match.MatchInProgress() || !match.IsPlayMoment() || energy <= 0) return;

    const CardList& hand = CardsManager::Instance->BotHand();
    // Hand order decides, not cost. With 3 energy and costs of 5, 2 and 1, it picks the 2.
    const auto pick =
        std::ranges::find_if(hand, [energy](const CardPtr& card) { return card->energyCost() <= energy; });
    // A copy, because the card leaves the hand while the event is still being handled.
    if (pick != hand.end()) GameEvents::SelectCard.Raise(CardPtr(*pick), PlayerType::Rival);
}

void ExhibitionBotController::OnPlayTrick(float animLength) {
    GameEvents::ActorAnimationStarted.Raise(animLength, PlayerType::Rival);
}
