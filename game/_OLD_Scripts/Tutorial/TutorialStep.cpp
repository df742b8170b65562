/*
 * Carries one tutorial step from its trigger to its end. The Start methods test an event against
 * the step's start condition and call DisplayTutorial, which runs Execute at once or after a
 * delay; the Complete methods do the same for ClearTutorial, which calls Undo and raises
 * onComplete. Execute applies the effects that the step's settings ask for, and Undo goes by the
 * same settings, so these must not change while the step is showing. The overlay, markers and
 * blocking flags belong to TutorialManager, which must exist by then.
 */
#include "game/_OLD_Scripts/Tutorial/TutorialStep.h"

#include "game/_OLD_Scripts/Tutorial/TutorialManager.h"
#include "game/_OLD_Scripts/Tutorial/TutorialTextBubble.h"
#include "match/Cards/CardKind.h"
#include "match/Flow/MatchManager.h"
#include "match/UI/Hand/CardPlayerHand.h"
#include "match/UI/Hand/PlayerHandController.h"

namespace {

void BlockDrag(bool isBlocked) {
    TutorialManager::Instance->isBlockingDrag = isBlocked;
    // The flag on the manager is set even without a hand; the hand itself is told only if there is
    // one.
    if (PlayerHandController::HasInstance()) PlayerHandController::Instance->setCardDragBlocked(isBlocked);
}

}  // namespace

void TutorialStep::Dialog::Describe(engine::Type<Dialog>& type) {
    type.Field("text", &Dialog::text);
    type.Field("location", &Dialog::location).Required();
    type.Field("forwardToNextDialog", &Dialog::forwardToNextDialog);
    type.Field("clickPersistence", &Dialog::clickPersistence);
    type.Field("clicks", &Dialog::clicks);
}

void TutorialStep::CTA::Describe(engine::Type<CTA>& type) {
    type.Field("isDrag", &CTA::isDrag);
    type.Field("card", &CTA::card);
    type.Field("location", &CTA::location);
}

void TutorialStep::Describe(engine::Type<TutorialStep>& type) {
    type.Field("_name", &TutorialStep::_name);
    type.Field("startWhen", &TutorialStep::startWhen);
    type.Field("startTurn", &TutorialStep::startTurn);
    type.Field("startScore", &TutorialStep::startScore);
    type.Field("startOtherTutorials", &TutorialStep::startOtherTutorials);
    type.Field("startCard", &TutorialStep::startCard);
    type.Field("completeWhen", &TutorialStep::completeWhen);
    type.Field("completeTurn", &TutorialStep::completeTurn);
    type.Field("completeScore", &TutorialStep::completeScore);
    type.Field("completeOtherTutorials", &TutorialStep::completeOtherTutorials);
    type.Field("completeCard", &TutorialStep::completeCard);
    type.Field("repeatable", &TutorialStep::repeatable);
    type.Field("callsToAction", &TutorialStep::callsToAction);
    type.Field("blockCardDrag", &TutorialStep::blockCardDrag);
    type.Field("blockCardZoom", &TutorialStep::blockCardZoom);
    type.Field("freezeTime", &TutorialStep::freezeTime);
    type.Field("delayStart", &TutorialStep::delayStart).Min(0);
    type.Field("useBackgroundOverlay", &TutorialStep::useBackgroundOverlay);
    type.Field("objectsToHighlight", &TutorialStep::objectsToHighlight);
    type.Field("handCardsToHighlight", &TutorialStep::handCardsToHighlight);
    type.Field("useSequencedDialogs", &TutorialStep::useSequencedDialogs);
    type.Field("dialogs", &TutorialStep::dialogs);
    type.Field("onComplete", &TutorialStep::onComplete);
}

void TutorialStep::DisplayTutorial() {
    if (delayStart <= 0) {
        Execute();
        return;
    }
    // A new trigger during the wait starts it again instead of adding a second one. With a delay
    // of 2 seconds and triggers at 0 and 1, the step appears at 3.
    _delayCoroutine.Stop();
    _delayCoroutine = TutorialManager::Instance->Run(ExecuteAfterDelay());
}

engine::Routine TutorialStep::ExecuteAfterDelay() {
    // Waits in real time, so the step still appears when another one has frozen the game by
    // setting the time scale to 0.
    co_await engine::RealSeconds(delayStart);
    Execute();
}

void TutorialStep::Execute() {
    // A step that is showing ignores further triggers, and a completed one starts again only if it
    // is repeatable.
    if (_executed || (_completed && !repeatable)) return;
    TutorialManager& manager = *TutorialManager::Instance;
    if (blockCardDrag) BlockDrag(true);
    if (blockCardZoom) manager.isBlockingZoom = true;
    if (freezeTime) engine::Time::SetScale(0);
    if (!callsToAction.empty()) manager.DisplayCTAs(*this);
    if (useBackgroundOverlay) Highlight();
    if (!dialogs.empty()) OpenDialogs();
    _executed = true;
}

void TutorialStep::Highlight() const {
    // Works on a copy, so the hand cards found now are not added to the step's own list. A card
    // that is not in the hand gives an empty reference, which HighlightObjects skips.
    std::vector<engine::Ref<engine::Object>> objects = objectsToHighlight;
    for (const CardPtr& card : handCardsToHighlight) objects.emplace_back(TutorialManager::FindInHand(card));
    TutorialManager::Instance->HighlightObjects(objects);
}

void TutorialStep::OpenDialogs() {
    if (useSequencedDialogs) {
        // In a sequence the blocker covers the input until the dialogs are through. Without a
        // sequence all dialogs open together and input stays free.
        TutorialManager::Instance->SetInputBlocker(true);
        _nextDialog = ShowDialogs(0);
    } else {
        for (const Dialog& dialog : dialogs) dialog.location->DisplayText(dialog.text);
    }
}

// Shows dialogs from the given index up to and including the first that does not forward to the
// next, and returns the index after it. If only the first of three forwards, a call with 0 shows
// two and returns 2, and a call with 2 shows the last and returns 3.
int TutorialStep::ShowDialogs(int from) {
    for (int i = 0; i < from; ++i) {
        Dialog& earlier = dialogs[i];
        if (earlier.clicks + 1 != earlier.clickPersistence) continue;
        earlier.location->Hide();
        ++earlier.clicks;
    }

    int next = from;
    while (next < std::ssize(dialogs)) {
        Dialog& dialog = dialogs[next++];
        dialog.clicks = 0;
        dialog.location->DisplayText(dialog.text);
        if (!dialog.forwardToNextDialog) break;
    }
    return next;
}

void TutorialStep::AdvanceDialogs() {
    // The call after the last dialog was shown ends the sequence: with three dialogs and
    // _nextDialog at 3, the blocker is lifted.
    if (_nextDialog < std::ssize(dialogs)) {
        _nextDialog = ShowDialogs(_nextDialog);
        return;
    }
    TutorialManager::Instance->SetInputBlocker(false);
    if (_completeWithDialog) ClearTutorial();
}

void TutorialStep::ClearTutorial() {
    // During the delay nothing has been applied yet, so there is nothing to undo, but listeners
    // still hear that the step is over.
    if (_delayCoroutine.IsRunning()) {
        _delayCoroutine.Stop();
        onComplete.Raise();
        return;
    }
    if (!_executed || _completed) return;

    Undo();
    // A repeatable step has to wait for all its starting tutorials again.
    _startFinishCount = 0;
    // Set before the event, so a listener that calls ClearTutorial again returns at the check
    // above.
    _completed = true;
    onComplete.Raise();
    // Reset only after the event. Until then _executed is still true, so a listener cannot restart
    // the step while it is finishing.
    if (repeatable) _executed = _completed = false;
}

void TutorialStep::Undo() {
    TutorialManager& manager = *TutorialManager::Instance;
    if (blockCardDrag) BlockDrag(false);
    if (blockCardZoom) manager.isBlockingZoom = false;
    if (freezeTime) engine::Time::SetScale(1);
    // ClearHighlights drops the highlights of all steps, so a step that lists nothing to highlight
    // must not call it.
    if (useBackgroundOverlay && !(objectsToHighlight.empty() && handCardsToHighlight.empty())) {
        manager.ClearHighlights();
    }
    if (useSequencedDialogs && !dialogs.empty()) manager.SetInputBlocker(false);
    if (!callsToAction.empty()) manager.ClearCTAs(*this);
    for (Dialog& dialog : dialogs) {
        dialog.clicks = 0;
        dialog.location->Hide();
    }
}

// Looks the names up once and keeps the result, even an empty one, so later calls ignore the names
// passed in. Matches follow the order of the names, and every step with a matching name is
// included. The pointers lead into tutorialSteps, which must therefore not be resized afterwards.
const std::vector<TutorialStep*>& TutorialStep::FindOtherTutorials(const std::vector<std::string>& names,
                                                                   bool isComplete) {
    auto& found = isComplete ? _otherCompleteTutorials : _otherStartTutorials;
    if (found) return *found;

    found.emplace();
    for (const std::string& wanted : names) {
        for (TutorialStep& step : TutorialManager::Instance->tutorialSteps) {
            if (step.name() == wanted) found->push_back(&step);
        }
    }
    return *found;
}

void TutorialStep::StartCheckTurn(int turn) {
    if (turn == startTurn) DisplayTutorial();
}

void TutorialStep::CompleteCheckTurn(int turn) {
    if (turn == completeTurn) ClearTutorial();
}

void TutorialStep::StartCheckScore(int score) {
    // Only an exact match counts: with a startScore of 3, a score that jumps from 2 to 4 does not
    // start the step.
    if (score == startScore) DisplayTutorial();
}

void TutorialStep::CompleteCheckScore(int score) {
    if (score == completeScore) ClearTutorial();
}

void TutorialStep::PlayerScoreStart(int score, PlayerType side) {
    // The event comes for both sides, so the score of the other side is filtered out here.
    if (side == PlayerType::Player) StartCheckScore(score);
}

void TutorialStep::PlayerScoreComplete(int score, PlayerType side) {
    if (side == PlayerType::Player) CompleteCheckScore(score);
}

void TutorialStep::RivalScoreStart(int score, PlayerType side) {
    if (side == PlayerType::Rival) StartCheckScore(score);
}

void TutorialStep::RivalScoreComplete(int score, PlayerType side) {
    if (side == PlayerType::Rival) CompleteCheckScore(score);
}

void TutorialStep::PlayerCardStart(PlayerType side) {
    // The event names only the side, so the round is taken from the match at this moment.
    if (side == PlayerType::Player) StartCheckTurn(MatchManager::Instance->CurrentRound());
}

void TutorialStep::PlayerCardComplete(PlayerType side) {
    if (side == PlayerType::Player) CompleteCheckTurn(MatchManager::Instance->CurrentRound());
}

void TutorialStep::RivalCardStart(PlayerType side) {
    if (side == PlayerType::Rival) StartCheckTurn(MatchManager::Instance->CurrentRound());
}

void TutorialStep::RivalCardComplete(PlayerType side) {
    if (side == PlayerType::Rival) CompleteCheckTurn(MatchManager::Instance->CurrentRound());
}

void TutorialStep::CardTapStart(const engine::Ref<CardPlayerHand>& view, CardPlacement /*zone*/) {
    // Without a startCard, a tap on any card starts the step.
    if (!startCard || IsSameKind(view->Scriptable(), startCard)) DisplayTutorial();
}

void TutorialStep::CardTapComplete(const engine::Ref<CardPlayerHand>& view, CardPlacement /*zone*/) {
    if (!completeCard || IsSameKind(view->Scriptable(), completeCard)) ClearTutorial();
}

void TutorialStep::CardZoomStart(const CardPtr& card) {
    if (IsSameKind(card, startCard)) DisplayTutorial();
}

void TutorialStep::CardZoomComplete(const CardPtr& card) {
    if (IsSameKind(card, completeCard)) ClearTutorial();
}

void TutorialStep::StartOtherTutorialComplete() {
    // Counts calls, not which tutorial finished. With two names listed, the first call only raises
    // the count to 1 and the second starts the step; with none listed, the first call is enough.
    if (++_startFinishCount >= std::ssize(startOtherTutorials)) DisplayTutorial();
}

void TutorialStep::CompleteOtherTutorialComplete() {
    if (++_completeFinishCount >= std::ssize(completeOtherTutorials)) ClearTutorial();
}
