#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Events/GameEvents.h"
#include "engine/scene/Behaviour.h"
#include "match/Cards/CardList.h"

class TutorialTextBubble;

enum class TutorialStepMoment {
    OtherTutorialsComplete,
    TurnRestrictionsMet,
    TurnRestrictionsUnmet,
    TurnStarted,
    TurnResolutionStarted,
    TurnEnded,
    AfterCardDraw,
    PlayerCardDisplayVisible,
    PlayerCardDisplayComplete,
    RivalCardDisplayVisible,
    RivalCardDisplayComplete,
    PlayerScoreAwarded,
    RivalScoreAwarded,
    TutorialDialogComplete,
    PlayerCardTap,
    PlayerCardZoomOpen,
    PlayerCardZoomClose,
};

// Not called by the game; kept on purpose.
/// One lesson in the `TutorialManager`'s list: what it blocks, points at and says, from its start to its completion.
class TutorialStep {
public:
    struct Dialog {
        /// Shown as it stands, in every language.
        std::string text;
        engine::Ref<TutorialTextBubble> location;
        /// The next dialog shows together with this one.
        bool forwardToNextDialog = false;
        int clickPersistence = 1;
        int clicks = 0;

        static void Describe(engine::Type<Dialog>& type);
    };

    /// A marker that asks for a tap or a drag: on `card` when that is in the hand, else at `location`.
    struct CTA {
        bool isDrag = false;
        CardPtr card;
        engine::Ref<engine::Object> location;

        static void Describe(engine::Type<CTA>& type);
    };

    TutorialStepMoment startWhen = TutorialStepMoment::OtherTutorialsComplete;
    int startTurn = 0;
    int startScore = 0;
    std::vector<std::string> startOtherTutorials;
    CardPtr startCard;

    TutorialStepMoment completeWhen = TutorialStepMoment::OtherTutorialsComplete;
    int completeTurn = 0;
    int completeScore = 0;
    std::vector<std::string> completeOtherTutorials;
    CardPtr completeCard;

    bool repeatable = false;
    std::vector<CTA> callsToAction;
    bool blockCardDrag = true;
    bool blockCardZoom = false;
    bool freezeTime = false;
    /// In real time.
    float delayStart = 0;
    bool useBackgroundOverlay = true;
    std::vector<engine::Ref<engine::Object>> objectsToHighlight;
    CardList handCardsToHighlight;
    bool useSequencedDialogs = true;
    std::vector<Dialog> dialogs;
    engine::Event<> onComplete;

    static void Describe(engine::Type<TutorialStep>& type);

    const std::string& name() const { return _name; }

    void DisplayTutorial();
    /// A step that is still waiting for its delayed start completes without ever showing.
    void ClearTutorial();
    void AdvanceDialogs();
    /// The manager's steps of those names. Each kind, start or completion, is looked up only once.
    const std::vector<TutorialStep*>& FindOtherTutorials(const std::vector<std::string>& names, bool isComplete);

    // Handlers for the match's events. Each starts or completes the step when the event is the one it names.
    void StartCheckTurn(int turn);
    void CompleteCheckTurn(int turn);
    void TurnEventStart(int turn, PlayerType /*side*/) { StartCheckTurn(turn); }
    void TurnEventComplete(int turn, PlayerType /*side*/) { CompleteCheckTurn(turn); }
    void CardDrawStart(int turn, int /*cardCount*/) { StartCheckTurn(turn); }
    void CardDrawComplete(int turn, int /*cardCount*/) { CompleteCheckTurn(turn); }
    void StartCheckScore(int score);
    void CompleteCheckScore(int score);
    void PlayerScoreStart(int score, PlayerType side);
    void PlayerScoreComplete(int score, PlayerType side);
    void RivalScoreStart(int score, PlayerType side);
    void RivalScoreComplete(int score, PlayerType side);
    void PlayerCardStart(PlayerType side);
    void PlayerCardComplete(PlayerType side);
    void RivalCardStart(PlayerType side);
    void RivalCardComplete(PlayerType side);
    void CardTapStart(const engine::Ref<CardPlayerHand>& view, CardPlacement zone);
    void CardTapComplete(const engine::Ref<CardPlayerHand>& view, CardPlacement zone);
    void CardZoomStart(const CardPtr& card);
    void CardZoomComplete(const CardPtr& card);
    void StartOtherTutorialComplete();
    void CompleteOtherTutorialComplete();

private:
    engine::Routine ExecuteAfterDelay();
    void Execute();
    void Highlight() const;
    void OpenDialogs();
    /// Answers the index after the last dialog shown.
    int ShowDialogs(int from);
    void Undo();

    std::string _name;
    std::optional<std::vector<TutorialStep*>> _otherStartTutorials;
    std::optional<std::vector<TutorialStep*>> _otherCompleteTutorials;
    int _startFinishCount = 0;
    int _completeFinishCount = 0;
    bool _executed = false;
    bool _completed = false;
    bool _completeWithDialog = false;
    int _nextDialog = 0;
    engine::RoutineHandle _delayCoroutine;
};
