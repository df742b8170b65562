/*
 * Plays campaign matches by looking at the screen and answering through the driver's pointer. Both
 * entry points use `CampaignPlayer`, whose stages run through `Repeat`: test the goal, close a
 * popup or else act, then let some frames pass. It keeps no record of which screen is open but
 * looks again on each pass, so a stage can begin on several screens.
 */
#include "tests/playtest/driver/Campaign.h"

#include <algorithm>
#include <set>
#include <span>

#include "match/Cards/CardScriptable.h"
#include "match/Flow/MatchManager.h"
#include "match/UI/Hand/CardPlayerHand.h"
#include "match/UI/Hand/PlayerHandController.h"
#include "tests/playtest/driver/Driver.h"
#include "tests/playtest/driver/Sight.h"

namespace playtest {
namespace {

// The limit holds for one call of `Repeat`. `PlayMatch` makes three, so a match may take up to
// 1800 before it fails.
constexpr double kLongestStretch = 600;
// At `Driver::kFrame` this is 15 frames between two looks at the screen.
constexpr float kReactionSeconds = 0.25f;
constexpr const char* kPopupClosers[] = {"TutorialCloseButton", "HelpCloseButton", "PromotionCloseButton",
                                         "CloseButton",         "CloseCardDetail", "CloseCardDetails",
                                         "ResumeButton"};
constexpr const char* kWaysBack[] = {"MenuButton", "BackButton", "CreditsBackButton", "CollectButton"};

class CampaignPlayer {
public:
    explicit CampaignPlayer(Driver& driver) : _driver(driver) {}

    void PlayMatch() {
        // The `||` stops at the first button in reach, so one pass taps at most one of them. A
        // match already under way meets the goal before anything is tapped.
        Repeat([this] { TapIfInReach("StartMatchButton") || TapIfInReach("PlayButton"); }, MatchManager::HasInstance,
               "the match");
        Repeat([this] { TapIfInReach("ContinueButton") || PlayRound(); }, [] { return !MatchManager::HasInstance(); },
               "the end of the match");
        Repeat([] {}, [] { return Sight::Aim("StartMatchButton").has_value(); }, "the campaign screen");
    }

    /// A match is played to its end rather than left, so that a round that is stuck does not go unnoticed.
    void ReturnToMenu() {
        Repeat([this] { TapAnyInReach(kWaysBack) || PlayRound(); }, IsMenuReady, "the main menu");
    }

private:
    // The button alone is not enough: while time is paused or scaled, `Repeat` goes on looking for
    // a way back.
    static bool IsMenuReady() { return Sight::Aim("PlayButton") && engine::Time::Scale() == 1; }

    void Repeat(const std::function<void()>& act, const std::function<bool()>& isDone, std::string_view what) {
        const double deadline = engine::Time::RealNow() + kLongestStretch;
        // The goal is tested before the deadline, so one that is met late still counts. An act is
        // not interrupted, so a long round can overrun the limit.
        while (!isDone()) {
            if (engine::Time::RealNow() > deadline) throw Failure(fmt::format("waited in vain for {}", what));
            if (!TapAnyInReach(kPopupClosers)) act();
            _driver.Wait(kReactionSeconds);
        }
    }

    bool TapIfInReach(std::string_view name) {
        const auto point = Sight::Aim(name);
        if (point) _driver.TapAt(*point);
        return point.has_value();
    }

    // The order of the names is their priority, since the search ends with the first one tapped.
    bool TapAnyInReach(std::span<const char* const> names) {
        return std::ranges::any_of(names, [this](const char* name) { return TapIfInReach(name); });
    }

    static bool IsPlayersTurn() { return CardPlayerHand::ReadyToUse() && Sight::Aim("EndTurnButton"); }

    /// Plays the cards with the most hype that it can pay for, and ends the turn.
    bool PlayRound() {
        if (!IsPlayersTurn()) return false;
        std::set<CardPtr> tried;
        while (const CardPlayerHand* view = BestCard(tried)) {
            // Marked before the drag, so a card that stays in the hand is not picked again and the
            // loop must end. With scores 5 and 3, a 5 that cannot be placed is followed by the 3.
            tried.insert(view->Scriptable());
            const auto card = Sight::Aim(view->Owner());
            engine::Object* board = Sight::FindShowing("Board");
            if (card && board) _driver.DragAt(*card, Sight::AreaOf(*board).Center());
            _driver.Wait(kReactionSeconds);
        }
        return TapIfInReach("EndTurnButton");
    }

    static const CardPlayerHand* BestCard(const std::set<CardPtr>& except) {
        if (!IsPlayersTurn()) return nullptr;
        const CardPlayerHand* best = nullptr;
        for (const auto& view : PlayerHandController::Instance->GetHandCards()) {
            if (except.contains(view->Scriptable()) || !view->CanSelectCard()) continue;
            // Of equal scores the first in the hand wins.
            if (!best || view->Scriptable()->score() > best->Scriptable()->score()) best = view.Get();
        }
        return best;
    }

    Driver& _driver;
};

}  // namespace

void PlayCampaign(Driver& driver, int matches) {
    CampaignPlayer player(driver);
    // A match ends with `StartMatchButton` in reach, which is what the next one taps first.
    for (int match = 0; match < matches; ++match) player.PlayMatch();
}

void ReturnToMenu(Driver& driver) {
    // Twice, since the menu also shows for a moment before whatever was last tapped opens over it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        driver.Wait(1);
        CampaignPlayer(driver).ReturnToMenu();
    }
}

}  // namespace playtest
