/*
 * Runs a real match without screens by stepping the engine a quarter of a second at a time. The
 * constructor fills the global selection and installs a fake hand before it creates the match,
 * which then reads and reports through them. A round goes from placing cards by event, through
 * resolving, to ending the turn. Match and Cards go through global instances, so they work only
 * while a match exists.
 */
#include "tests/support/HeadlessMatch.h"

#include <stdexcept>

#include "core/Types.h"
#include "engine/FrameLoop.h"
#include "engine/Types.h"
#include "engine/data/Assets.h"
#include "engine/scene/Template.h"
#include "kestrin/Types.h"
#include "kestrin/UIState/UIStateController.h"
#include "match/Campaign/CampaignManager.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Types.h"
#include "tests/support/Folders.h"

namespace test {
namespace {

using engine::Assets;
using Kestrin::UIStateController;

/// As much game time as the engine lets one frame take.
constexpr float kStep = 0.25f;
// At 0.25 seconds a step this is 2500 seconds of game time.
constexpr int kMostStepsToResolve = 10000;
/// Free cards that copy themselves would never run out. On screen the countdown ends that.
constexpr int kMostPlacements = 50;

// Puts the settings into the campaign asset, and replaces the campaign manager unless it already
// runs on that asset's own chapters.
void UseSettings(const std::shared_ptr<MatchSettingsScriptable>& settings) {
    const auto campaign = Assets::Load<CampaignSettings>("headless/campaign");
    campaign->MatchSettings = settings;

    const engine::Ref<CampaignManager> manager = CampaignManager::Instance;
    // Compares addresses, so a campaign with equal chapters still counts as another.
    if (manager && &manager->Chapters() == &campaign->Chapters) return;
    if (manager) manager->Owner().DestroyNow();
    engine::Instantiate(Assets::Load<engine::Template>("headless/campaign-manager"));
}

}  // namespace

// Relies on Place having set the dragged card.
void FakeHand::PlaceCard() {
    Remove(hand, dragged.get());
    board.push_back(dragged);
}

void HeadlessMatch::SetUpProcess() {
    RegisterTypes();
    Assets::SetRoots(AssetRoots());
    engine::Log::SetThreshold(engine::Log::Level::Warning);
}

void HeadlessMatch::RegisterTypes() {
    // Lower layers come first.
    engine::RegisterTypes();
    Kestrin::RegisterTypes();
    core::RegisterTypes();
    match::RegisterTypes();
}

HeadlessMatch::HeadlessMatch(const MatchSetup& setup) {
    UseSettings(setup.settings);
    GlobalSelection::PlayerDeck = setup.playerDeck;
    GlobalSelection::BotDeck = setup.rivalDeck;
    GlobalSelection::Bot = std::make_shared<Bot>();
    GlobalSelection::Bot->botType = setup.rivalType;

    // Must precede the match's creation, so that its first cards find a hand to go to.
    CardsManager::HandView.Set(&_hand);
    _root = engine::Instantiate(Assets::Load<engine::Template>("headless/match"));
    UIStateController::Service->SetState(Match().endTurnCameraState, false);
    // One frame starts the match, and in the next the first draw completes.
    Step();
    Step();
}

HeadlessMatch::~HeadlessMatch() {
    if (_root) _root->DestroyNow();
    // The fake hand is still alive in this last frame, as members go only after this body.
    Step();
}

CardList HeadlessMatch::Affordable(PlayerType side) {
    CardList cards = Cards().ZonesOf(side).hand;
    // A card that costs exactly the energy left stays in.
    std::erase_if(cards, [side](const CardPtr& card) { return card->energyCost() > Match().Energy(side); });
    return cards;
}

void HeadlessMatch::Place(CardPtr card, PlayerType side) {
    // Set only while the event runs, because CanReturnCard accepts no card but the dragged one.
    _hand.dragged = card;
    GameEvents::SelectCard.Raise(card, side);
    _hand.dragged = nullptr;
}

void HeadlessMatch::TakeBack() {
    if (_hand.board.empty()) throw std::logic_error("The player's board is empty");
    const CardPtr card = _hand.board.back();
    _hand.hand.push_back(card);
    // The card is still on the board here, since CanReturnCard looks for it there; it comes off
    // only afterwards.
    Place(card);
    _hand.board.pop_back();
}

void HeadlessMatch::PlayLikeRival(PlayerType side) {
    for (int placed = 0; placed < kMostPlacements && Match().IsPlayMoment() && Match().Energy(side) > 0; ++placed) {
        // Asked anew each time, as a placement can change both hand and energy. With 3 energy and
        // costs of 4, 2 and 1, the card for 2 goes first.
        const CardList affordable = Affordable(side);
        if (affordable.empty()) return;
        Place(affordable.front(), side);
    }
}

void HeadlessMatch::Step() {
    engine::FrameLoop::Step(kStep);
}

void HeadlessMatch::Resolve() {
    GameEvents::RoundTimerComplete.Raise();
    for (int steps = 0; Match().MatchInProgress(); ++steps) {
        // Checked before each step, so no frame passes once the state is reached. The loop also
        // ends when the match does.
        if (UIStateController::Service->IsStateActive(Match().endTurnCameraState)) return;
        if (steps == kMostStepsToResolve) throw std::runtime_error("The round never resolved");
        Step();
    }
}

void HeadlessMatch::EndRound() {
    Resolve();
    Match().EndTurn();
    Step();
}

MatchWinner HeadlessMatch::PlayOut(const Strategy& playerTurn) {
    while (Match().MatchInProgress()) {
        PlayLikeRival(PlayerType::Rival);
        playerTurn ? playerTurn(*this) : PlayLikeRival(PlayerType::Player);
        // The player's cards may have given the rival something more to play.
        PlayLikeRival(PlayerType::Rival);
        // Carries the match to its next round or its end, which the loop then tests.
        EndRound();
    }
    return Match().Winner();
}

}  // namespace test
