/*
 * Shows single pieces of the match screen over a headless match and compares their texts, colours,
 * positions and animator states. A test calls Begin for a match, then Show or ShowScreen for the
 * piece, and drives it by raising game events, changing the match or letting time pass with Wait.
 * One screen is kept in shown, and its root must be named Screen because Part and Text look below
 * that name. Some events are raised by hand with made-up values, so the match's own state need not
 * agree with what is shown.
 */
#include "core/Localize/TextLocalization.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/drawing/Image.h"
#include "kestrin/UIState/UIStateController.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacter.h"
#include "match/UI/Scores/UIRoundResolutionScores.h"
#include "match/UI/Turns/UITurns.h"
#include "tests/match/MatchTest.h"

namespace {

using namespace engine;
using namespace testing;
using enum PlayerType;

/// Shows pieces of the match screen over a headless match.
class MatchHud : public test::MatchTest {
protected:
    // The expected texts are English, and the header takes its names from the two selected
    // characters.
    MatchHud() {
        Localize::TextLocalization::SelectLanguage("en");
        GlobalSelection::SetPlayerCharacter(Character("Nia Comet"));
        GlobalSelection::SetRivalCharacter(Character("Flint"));
    }
    // Runs before the base class destroys the match, so the screen goes first.
    ~MatchHud() override { Hide(); }

    static std::shared_ptr<PlayableCharacter> Character(const std::string& name) {
        auto character = std::make_shared<PlayableCharacter>();
        character->actorName = name;
        return character;
    }
    void Begin(const std::string& rules = "") {
        // Removes the previous screen before Start replaces the match below it.
        Hide();
        // Six pointers to one card of cost 1 and hype 4, used for both decks.
        const CardList cards(6, Card("card", 1, 4));
        // The space at the end of the literal separates it from the caller's rules.
        Start(cards, cards, R"(startingPlayer="Rival" startingEnergy="3" )" + rules);
    }
    // Does not remove an earlier screen; tests that show several call Begin in between.
    void Show(const std::string& xml) { shown = Instantiate(Author<Template>(xml)); }
    void Hide() const {
        if (shown) shown->DestroyNow();
    }
    void ShowScreen(const std::string& name) {
        Show(fmt::format(R"(<Object name="Screen" template="screens/{}" active="true"/>)", name));
    }
    Object& Part(const std::string& path) const { return Find("Screen/" + path); }
    std::string Text(const std::string& path) const { return Part(path).Require<Label>().Text(); }

    engine::Ref<Object> shown;
};

// Both kinds of score arrive under both conditions. The total is raised again after the rounds
// won, so under FirstOverHalf a late 17 must not overwrite the 2, and under TotalPoints the 2 must
// not replace the 17.
TEST_F(MatchHud, TheHeaderScoresWhatTheVictoryConditionCounts) {
    for (const auto& [condition, expected] : {std::pair{"TotalPoints", "17"}, {"FirstOverHalf", "2"}}) {
        Begin(fmt::format(R"(victoryCondition="{}")", condition));
        ShowScreen("match-header");
        GameEvents::TotalScoreUpdate.Raise(17, Rival);
        GameEvents::RoundsWonUpdate.Raise(2, Rival);
        GameEvents::TotalScoreUpdate.Raise(17, Rival);
        // The player's score already stands at 0, so its animator must not leave Rest.
        GameEvents::RoundsWonUpdate.Raise(0, Player);
        Wait(0.5f);
        EXPECT_EQ(Text("RivalSide/Plate/Score/Value"), expected);
        EXPECT_EQ(Part("PlayerSide/Plate/Score").Require<Animator>().StateName(), "Rest") << "0 was shown already";
    }
}

TEST_F(MatchHud, TheHeaderShowsLastNamesAndTheCountsOfTheSideThatMoved) {
    // The last word is shown without its quotes, here Comet; a single word such as Flint is kept
    // whole.
    GlobalSelection::SetPlayerCharacter(Character(R"(Nia the "Comet")"));
    Begin();
    ShowScreen("match-header");
    EXPECT_EQ(Text("PlayerSide/Plate/Name"), "Comet");
    EXPECT_EQ(Text("RivalSide/Plate/Name"), "Flint");

    // Empties the hand behind the header's back. The player's counts still read "2 4" afterwards,
    // which shows that the rival's draw refreshes the rival alone, from 2 and 4 to 1 and 5.
    Cards().PlayerHand().clear();
    Cards().DrawCardsFromDeck(1, Rival, false);
    const auto counts = [this](const std::string& side) {
        return Text(side + "/Plate/Counts/Deck") + " " + Text(side + "/Plate/Counts/Hand");
    };
    EXPECT_EQ(counts("PlayerSide"), "2 4");
    EXPECT_EQ(counts("RivalSide"), "1 5");

    GlobalSelection::SetRivalCharacter(nullptr);
    // Enabling the header again makes it read the names anew. With no rival selected it logs an
    // error and keeps the old name.
    shown->SetActive(false);
    shown->SetActive(true);
    EXPECT_THAT(TakeErrors(), ElementsAre("Null Global Selection"));
    EXPECT_EQ(Text("RivalSide/Plate/Name"), "Flint");
}

TEST_F(MatchHud, TheTurnIndicatorMarksTheFirstResolverAndThenFollowsTheResolution) {
    Begin();
    ShowScreen("match-header");
    // Waits for the animators to settle, then joins the names of the sides whose portrait is in
    // the Show state; an empty answer means that neither is marked.
    const auto marked = [this] {
        Wait(0.2f);
        std::string sides;
        for (const std::string side : {"Player", "Rival"}) {
            if (Part(side + "Side/Portrait").Require<Animator>().StateName() == "Show") sides += side;
        }
        return sides;
    };
    EXPECT_EQ(marked(), "");
    // Nothing is marked until this state begins. The rival is then marked because Begin makes it
    // the starting player.
    Kestrin::UIStateController::Service->ChangeUIStateEvent.Raise(Assets::Load<Kestrin::UIState>("states/PlayerBoard"));
    EXPECT_EQ(marked(), "Rival");
    GameEvents::ActorResolutionStart.Raise(1, Rival, true);
    GameEvents::ActorResolutionEnd.Raise(1, Rival, true);
    GameEvents::ActorResolutionStart.Raise(1, Player, true);
    EXPECT_EQ(marked(), "Player");
    GameEvents::ActorResolutionEnd.Raise(1, Player, true);
    // Ends the round, so the mark disappears and the next resolution must not bring it back.
    GameEvents::RoundTimerComplete.Raise();
    GameEvents::ActorResolutionStart.Raise(2, Player, true);
    EXPECT_EQ(marked(), "") << "a round's first resolution triggers nothing";
}

TEST_F(MatchHud, PipsLightUpToTheCurrentRoundInEachWay) {
    for (const std::string way : {"None", "ColorTransition", "SlideTransition"}) {
        SCOPED_TRACE(way);
        Begin();
        Show(fmt::format(R"(<Object name="Screen" template="screens/match-header"><Override path="Rounds">
            <UITurns _animationType="{}" _activeTurn="#FFFFFF" _colorTransitionSpeed="0.45"/></Override></Object>)",
                         way));
        // 'o' is lit, and 'O' also glows.
        const auto pips = [this] {
            std::string row;
            for (int round = 1; round <= 5; ++round) {
                Object& pip = Part(fmt::format("Rounds/Pip{}", round));
                // White is lit because _activeTurn is set to #FFFFFF below.
                const bool isLit = pip.Find("Icon")->Require<Image>().color.AsVec4() == Vec4(1);
                row += !isLit ? '.' : pip.Find("Glow")->IsActive() ? 'O' : 'o';
            }
            return row;
        };
        Wait(1);
        EXPECT_EQ(pips(), "O....");
        EXPECT_FALSE(Part("Rounds/Slider").IsActive());

        // The checks fall 0.2, 0.5 and 1 second after this event. At 0.2 all ways still show round
        // 1, at 0.5 None has finished while the two transitions have yet to light pip 3, and at 1
        // they agree.
        GameEvents::RoundStart.Raise(3, Player);
        Wait(0.2f);
        EXPECT_EQ(pips(), "O....");
        Wait(0.3f);
        EXPECT_EQ(pips(), way == "None" ? "ooO.." : "oo...");
        Wait(0.5f);
        EXPECT_EQ(pips(), "ooO..");
        if (way == "SlideTransition")
            EXPECT_NEAR(Part("Rounds/Slider").WorldRect().Center().x, Part("Rounds/Pip3").WorldPosition().x, 0.01);

        // Read without waiting: the pips up to round 5 light at once, and no glow has appeared
        // yet.
        Part("Rounds").Require<UITurns>().PlayAnimation(5);
        EXPECT_EQ(pips(), "ooooo");
    }
}

TEST_F(MatchHud, ARoundScoreComesForwardCountsOnFromItsLastTargetAndStartsAfreshEachRound) {
    Begin();
    Show(R"(<Object name="Screen"><Canvas/>
        <UIRoundResolutionScores _minTime="1" _maxTime="3" _scaleAnimationLength="0.1" _publicCheeringAudio="sounds/cheer"
            _targetPositionIn="200 50" _animationLengthPositionInFinish="0.2" _targetPositionOut="0 900" _animationLengthPositionOut="0.2">
          <_playerScore _label="Player"/><_rivalScore _label="Rival"/></UIRoundResolutionScores>
        <Object name="Player" position="-10 0"><Label/></Object><Object name="Rival" position="10 0"><Label/></Object></Object>)");
    const Object& number = Part("Player");
    // The score must be set before the event, as the event carries only the side.
    const auto reveal = [](int score) {
        Match().SetPlayerRoundScore(score);
        GameEvents::CardTurnAnimationVisible.Raise(Player);
    };
    // Counts the sources that hold the cheering clip, whether or not they are playing.
    const auto cheers = [] {
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(), [](const auto& source) {
            return source->Clip() && source->Clip()->Name() == "cheer";
        });
    };

    GameEvents::ActorResolutionStart.Raise(1, Player, true);
    reveal(0);
    Wait(0.2f);
    // The target is "200 50", and the player's label takes its x mirrored to the left. Even a
    // score of 0 brings the label forward, but without a cheer.
    EXPECT_EQ(number.AnchoredPosition(), Vec2(-200, 50));
    EXPECT_EQ(number.scale.x, 1.5f);
    EXPECT_EQ(cheers(), 0);

    reveal(50);
    Wait(1);
    // The count from 0 to 50 lasts two seconds, within the set limits of 1 and 3, so 25 is due
    // after one.
    EXPECT_NEAR(std::stoi(Text("Player")), 25, 1) << "halfway through two seconds";
    EXPECT_EQ(cheers(), 1);
    // Arrives while the count is near 25. The label jumps to the old target of 50 and counts on
    // from there, taking at most the maximum of 3 seconds.
    reveal(400);
    EXPECT_EQ(Text("Player"), "50");
    Wait(3.1f);
    EXPECT_EQ(Text("Player"), "400");
    EXPECT_EQ(number.scale.x, 1.5f);

    GameEvents::ActorResolutionEnd.Raise(1, Player, true);
    GameEvents::TurnResolutionEnd.Raise();
    Wait(0.3f);
    // On the way out the label keeps its own x of -10 and takes just the height from the target "0
    // 900".
    EXPECT_EQ(number.AnchoredPosition(), Vec2(-10, 900));
    EXPECT_EQ(number.scale.x, 1);

    reveal(500);
    // Interrupts the count to 500. Enabling the screen again must put the label back at its
    // authored place with a score of 0.
    shown->SetActive(false);
    shown->SetActive(true);
    Wait(1);
    EXPECT_EQ(Text("Player"), "0") << "a count that was under way does not go on";
    EXPECT_EQ(number.AnchoredPosition(), Vec2(-10, 0));
}

// The verdict compares the two round scores: 3 to 2 is won, 2 to 2 drawn and 0 to 1 lost.
TEST_F(MatchHud, TheRoundResultEndsOneRoundForEachShowingThatLasts) {
    Begin();
    ShowScreen("round-result");
    Object& panel = Part("Verdict");
    for (const auto& [player, rival, expected] :
         {std::tuple{3, 2, "RoundWon"}, {2, 2, "RoundDrawn"}, {0, 1, "RoundLost"}}) {
        Match().SetPlayerRoundScore(player);
        Match().SetRivalRoundScore(rival);
        panel.SetActive(true);
        for (const std::string result : {"RoundWon", "RoundDrawn", "RoundLost"}) {
            EXPECT_EQ(panel.Find(result)->IsActive(), result == expected) << expected;
        }
        // One second is too short for the showing to end the round, so after three such showings
        // the match is still in round 1.
        Wait(1);
        panel.SetActive(false);
    }
    EXPECT_EQ(Match().CurrentRound(), 1);
    panel.SetActive(true);
    // Lets one showing run its course. Reaching round 2 and no further shows that the three cut
    // short do not end rounds later.
    Wait(10);
    EXPECT_EQ(Match().CurrentRound(), 2);
}

// The player leads 20 to 2 on points but has won just one round of three, and still the victory
// object must be shown.
TEST_F(MatchHud, TheEndPanelFollowsTheWinnerRatherThanTheRoundsWon) {
    Begin(R"(maxRounds="3")");
    for (const auto& [player, rival] : {std::pair{20, 0}, {0, 1}, {0, 1}}) {
        Match().SetPlayerRoundScore(player);
        Match().SetRivalRoundScore(rival);
        match->EndRound();
    }
    // The objects start in the opposite of the expected state, so all three have to be switched.
    Show(
        R"(<Object name="Screen"><UIGameplayEndGame VictoryGameObjects="Won" DrawGameObjects="Drawn" DefeatGameObjects="Lost"/>
            <Object name="Won" active="false"/><Object name="Drawn"/><Object name="Lost"/></Object>)");
    Step();
    EXPECT_THAT((std::array{Part("Won").IsActive(), Part("Drawn").IsActive(), Part("Lost").IsActive()}),
                ElementsAre(true, false, false));
}

// Starting with 3 energy, a card of cost 1 and hype 4 leaves "2 4". The rival's energy must not
// show, and a buff of 3 on the placed card raises hype to 7.
TEST_F(MatchHud, TheReadoutsFollowThePlayerAloneAndTheRingTheCountdown) {
    Begin(R"(timerSeconds="10")");
    ShowScreen("play-controls");
    Part("Readouts").SetActive(true);
    Part("EndTurn").SetActive(true);
    const auto readouts = [this] { return Text("Readouts/Energy/Label") + " " + Text("Readouts/Hype/Label"); };
    Place("card");
    Match().SetRivalEnergy(9);
    EXPECT_EQ(readouts(), "2 4");
    Cards().PlayerTurnResolution().front()->AddModifier(CardVariableAttributes::Score, CardModifyType::Buff, 3);
    EXPECT_EQ(readouts(), "2 7");

    // Entering the board state starts the countdown; after 5 of its 10 seconds the ring is half
    // full.
    Kestrin::UIStateController::Service->ChangeUIStateEvent.Raise(Match().playerBoardUIState);
    Wait(5);
    EXPECT_NEAR(Part("EndTurn/EndTurnButton/TimeLeft").Require<Image>().fillAmount, 0.5, 0.01);
}

TEST_F(MatchHud, TheCountdownSaysTheWholeSecondsLeftAndWarnsAndTicksInTheLastFive) {
    Begin(R"(timerSeconds="10")");
    ShowScreen("play-controls");
    Part("EndTurn").SetActive(true);
    const Image& ring = Part("EndTurn/EndTurnButton/TimeLeft").Require<Image>();
    // A copy from before the countdown, while ring is a reference that follows the changes.
    const Color calm = ring.color;
    const auto isTicking = [] {
        return std::ranges::any_of(Scenes::FindAll<AudioSource>(), [](const auto& source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->Name() == "clock-tick";
        });
    };

    Kestrin::UIStateController::Service->ChangeUIStateEvent.Raise(Match().playerBoardUIState);
    // Hides the fixture's member of the same name. It collects the distinct readings, with ! for a
    // ring in another colour than at rest.
    std::string shown;
    int ticks = 0;
    for (bool wasTicking = false; Match().IsPlayMoment(); Step()) {
        const std::string seconds = Text("EndTurn/EndTurnButton/Clock/Seconds") + (ring.color != calm ? "!" : "");
        // The space in the comparison keeps a reading of 0 from matching the tail of 10.
        if (!shown.ends_with(" " + seconds)) shown += " " + seconds;
        // Counts the steps at which the sound begins, so a tick lasting several steps counts once.
        ticks += !wasTicking && isTicking();
        wasTicking = isTicking();
    }
    // There is no ! after the 0, so the ring is back in its calm colour by then.
    EXPECT_EQ(shown, " 10 9 8 7 6 5! 4! 3! 2! 1! 0");
    EXPECT_EQ(ticks, 5);
}

// The click is raised directly on the button. With _preventClick the play moment must go on, and
// without it the moment must end.
TEST_F(MatchHud, TheEndTurnButtonEndsThePlayMomentUnlessItIsPrevented) {
    for (const bool isPrevented : {true, false}) {
        Begin();
        Show(fmt::format(
            R"(<Object name="Screen"><Button/><UIEndTurnButton _endTurnButton="." _preventClick="{}"/></Object>)",
            isPrevented));
        shown->Require<Button>().onClick.Raise();
        EXPECT_EQ(Match().IsPlayMoment(), isPrevented);
    }
}

TEST_F(MatchHud, AFormattedLabelFillsInTheRoundWhenEnabledAndInEachLanguage) {
    // Loaded before the labels are shown, since they fill in their texts when enabled.
    Localize::TextLocalization::Load("key,en,pt-BR\ntwice,{0} of {1},{0} de {1}\n");
    Begin();
    // Moves the match on to round 2, the number that the labels are expected to show.
    match->EndRound();
    Show(R"(<Object name="Screen">
        <Object name="One"><Label/><FormatTextLocalize _key="gameplay_TurnNumber.Key"/></Object>
        <Object name="Two"><Label/><FormatTextLocalize _key="twice" _useSingleFormat="false" _formats="GameplayRound GameplayRound"/></Object>
        <Object name="None"><Label text="kept"/><FormatTextLocalize/></Object></Object>)");
    // The label without a key must keep its authored text through both languages. The other two
    // follow the language switch without being enabled again.
    const auto texts = [this] { return std::array{Text("One"), Text("Two"), Text("None")}; };
    EXPECT_THAT(texts(), ElementsAre("ROUND 2", "2 of 2", "kept"));
    Localize::TextLocalization::SelectLanguage("pt-BR");
    EXPECT_THAT(texts(), ElementsAre("RODADA 2", "2 de 2", "kept"));
}

}  // namespace
