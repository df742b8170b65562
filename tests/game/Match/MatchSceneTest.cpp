/*
 * Plays the match scene with the deck of the test assets, through taps and drags like a player's,
 * and compares what shows with the state of the match and the stored records. Starting the game
 * again over the same data stands for a restart, so coins and progress carry over from one start
 * to the next. Some tests hang a check on onFrame, which then runs during everything that follows.
 * Others interrupt the match through the options, a lost focus or a kill, and check that it goes
 * on, or starts afresh, as if nothing had happened.
 */
#include <fstream>
#include <sstream>

#include "engine/data/Assets.h"
#include "engine/graphics/RenderStats.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "game/SaveData/UserProfileData.h"
#include "game/SaveData/UserStatsData.h"
#include "match/Campaign/CampaignManager.h"
#include "match/Cards/CardsManager.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacter.h"
#include "match/Flow/MatchManager.h"
#include "match/UI/Hand/CardPlayerHand.h"
#include "match/UI/Hand/PlayerHandController.h"
#include "tests/game/WholeGameTest.h"
#include "tests/playtest/driver/Script.h"
#include "tests/playtest/driver/Sight.h"

namespace {

using namespace engine;
using namespace testing;
using playtest::Sight;

/// The shipped match scene, with the decks that let a test decide each round.
class MatchScene : public test::WholeGameTest {
protected:
    // Replaces a running game by a new one over the same data, straight in the match scene without
    // passing the menu.
    void StartDuel(int width = 1280, int height = 720) {
        game.emplace(playtest::Options{.data = data->Path(),
                                       .assets = test::SourceFolder() + "/tests/assets/duel",
                                       .scene = "Gameplay",
                                       .width = width,
                                       .height = height});
    }
    /// One of the playtest scripts, without its screenshots.
    void Play(const std::string& script) {
        std::ifstream file(fmt::format("{}/tests/playtest/scripts/{}.play", test::SourceFolder(), script));
        ASSERT_TRUE(file.is_open());
        std::stringstream commands;
        for (std::string line; std::getline(file, line);) {
            // The tap on the tutorial is left out too, because for a returning player the popup
            // does not come up.
            if (!line.starts_with("shot") && !line.starts_with("tap TutorialCloseButton")) commands << line << '\n';
        }
        playtest::RunScript(*game, commands, std::cout);
    }
    /// Ends the match as its last round's result would.
    void WinByARound() {
        game->Until("EndTurnButton");
        game->Drag("HandCards/small_Clone", "Board");
        game->Drag("HandCards/small_Clone", "Board");
        // Lowered while the first round is being played, so that this round's result already
        // decides the match.
        CampaignManager::Instance->MatchSettings()->maxRounds = 1;
        game->Tap("EndTurnButton");
        game->Until([] { return !Match().MatchInProgress(); }, "the end of the match");
    }
    static MatchManager& Match() { return *MatchManager::Instance; }
    static CardList CardsOf(const std::vector<PlayerHandController::View>& views) {
        CardList cards;
        for (const auto& view : views) cards.push_back(view->Scriptable());
        return cards;
    }
};

struct ScriptedMatch {
    const char* script;
    int coins;
};

class ScriptedMatches : public MatchScene, public WithParamInterface<ScriptedMatch> {};

TEST_P(ScriptedMatches, TheViewsAgreeWithTheZonesInEveryFrameAndOnlyAWinPays) {
    SetUpReturningPlayer();
    StartDuel();
    const int coinsBefore = Coins();
    // Runs in each frame of the script. The hand is compared in any order, the board in the order
    // of play.
    game->onFrame = [] {
        const auto& table = PlayerHandController::Instance;
        // While a card is dragged the views and the zones may differ. After a first failure the
        // check rests, or it would repeat the same message in each later frame.
        if (!table || table->isDraggingCard() || HasFailure()) return;
        EXPECT_THAT(CardsOf(table->GetHandCards()), UnorderedElementsAreArray(CardsManager::Instance->PlayerHand()));
        EXPECT_EQ(CardsOf(table->GetBoardCards()), CardsManager::Instance->PlayerTurnResolution());
    };
    Play(GetParam().script);
    EXPECT_EQ(Coins() - coinsBefore, GetParam().coins);
    // A loss or a draw must also store 0 as the last reward.
    EXPECT_EQ(Record<UserProfileData>().lastRewardValue, GetParam().coins);
}

// The names drop the leading "match-", six characters, so "match-win" becomes "win".
INSTANTIATE_TEST_SUITE_P(MatchScene, ScriptedMatches,
                         Values(ScriptedMatch{"match-win", 100}, ScriptedMatch{"match-loss", 0},
                                ScriptedMatch{"match-draw", 0}),
                         [](const auto& info) { return std::string(info.param.script).substr(6); });

TEST_F(MatchScene, EveryPhaseKeepsToTheDrawingBudgetWithHeavyPerformers) {
    constexpr int kFramesBetweenDraws = 20;
    SetUpReturningPlayer();
    StartDuel(800, 360);
    const auto tempo = Assets::Load<PlayableCharacter>("characters/tempo");
    // StartDuel has already loaded the scene with the stored characters, so it is loaded again
    // after the choice to put the same heavy performer on both sides.
    GlobalSelection::SetPlayerCharacter(tempo);
    GlobalSelection::SetRivalCharacter(tempo);
    Scenes::Load("Gameplay");

    RenderStats most;
    // Keeps the highest value of each figure, which may come from different frames. Drawing is on
    // for one frame in twenty once a match exists, so the maximum is a sample over the whole
    // match.
    game->onFrame = [&] {
        most.triangles = std::max(most.triangles, RenderStats::Frame().triangles);
        most.drawCalls = std::max(most.drawCalls, RenderStats::Frame().drawCalls);
        game->SetDrawing(MatchManager::HasInstance() && Time::Frame() % kFramesBetweenDraws == 0);
    };
    Play("match-win");
    // The handler refers to local variables, while the game outlives this function.
    game->onFrame = nullptr;
    std::cout << "At most " << most.triangles << " triangles and " << most.drawCalls << " draw calls\n";
    // The lower limit proves that performers were drawn at all. Without it a run that drew nothing
    // would pass.
    EXPECT_THAT(most.triangles, AllOf(Gt(5000), Le(25000)));
    EXPECT_LE(most.drawCalls, 100);
}

TEST_F(MatchScene, TheRewardIsPaidOnceHoweverOftenThePanelIsEnabled) {
    SetUpReturningPlayer();
    StartDuel();
    const int coinsBefore = Coins();
    WinByARound();
    game->Wait(1);
    Object& panel = *Scenes::Find("EndPanel");
    // Off and on again runs whatever the panel does on being enabled a second time, after the
    // reward has been paid.
    panel.SetActive(false);
    panel.SetActive(true);
    game->Wait(1);
    EXPECT_EQ(Coins(), coinsBefore + 100);
    EXPECT_THAT((std::array{TextOf("Reward"), TextOf("Tally/Player/Value"), TextOf("Tally/Rival/Value")}),
                ElementsAre("100", "1", "0"));
}

TEST_F(MatchScene, AWinKilledAtAnyFrameKeepsItsRewardAndItsProgressTogether) {
    // The statistics count only what starts from a menu that has read them.
    const auto startFromTheMenu = [&] {
        game.emplace(playtest::Options{.data = data->Path(), .assets = test::SourceFolder() + "/tests/assets/duel"});
        game->Until("PlayButton");
        game->Tap("PlayButton");
        game->Tap("StartMatchButton");
    };
    // Goes on until the campaign shows again, so that the frames between the result and the next
    // match are covered as well.
    const auto winAndGoOn = [&] {
        WinByARound();
        game->Until("ContinueButton");
        game->Tap("ContinueButton");
        game->Until("StartMatchButton");
    };
    SetUpReturningPlayer();
    // The check opens the game anew over the data that the kill left behind. Coins, last reward,
    // wins and finished matches must all be from before the win (100, 0, 0, 0) or all from after
    // it (200, 100, 1, 1). A mix such as 200 coins with 0 wins fails. The result tells whether the
    // win was kept.
    KillAtEveryFrame(startFromTheMenu, winAndGoOn, [&] {
        StartDuel();
        const std::tuple kept(Coins(), Record<UserProfileData>().lastRewardValue, Record<UserStatsData>().wins,
                              CampaignManager::Instance->Progress().FinishedMatches);
        EXPECT_THAT(kept, AnyOf(FieldsAre(100, 0, 0, 0), FieldsAre(200, 100, 1, 1)));
        return Coins() == 200;
    });
}

TEST_F(MatchScene, TheMatchStandsStillUnderTheOptionsAlsoWhenFocusReturns) {
    SetUpReturningPlayer();
    StartDuel();
    game->Until("EndTurnButton");
    game->Tap("OptionsButton");
    game->Until("ResumeButton");
    const float countdown = Match().CurrentCountdown();
    game->Wait(1);
    game->Focus(false);
    game->Focus(true);
    game->Wait(1);
    // Compared exactly, since not a single frame may have taken time off the countdown, nor may
    // the returning focus start it again.
    EXPECT_EQ(Match().CurrentCountdown(), countdown);

    // Closed just before the game went into the background.
    game->Tap("ResumeButton");
    game->Focus(false);
    game->Wait(2);
    // A few frames may pass between the resume and the lost focus, hence the small tolerance here.
    EXPECT_NEAR(Match().CurrentCountdown(), countdown, 0.05);

    game->Focus(true);
    // The options are open again after the lost focus, so the match needs another resume before it
    // runs.
    game->Tap("ResumeButton");
    game->Wait(2);
    EXPECT_LT(Match().CurrentCountdown(), countdown - 1);
}

TEST_F(MatchScene, InterruptionsAndResizesAtAnyMomentOfARoundChangeNothing) {
    // Few enough frames that the interruptions fall into many different moments of the round.
    constexpr int kFramesBetweenPauses = 7;
    SetUpReturningPlayer();
    StartDuel();
    game->Until("EndTurnButton");
    game->Drag("HandCards/small_Clone", "Board");
    game->Drag("HandCards/small_Clone", "Board");
    game->Tap("EndTurnButton");

    // Goes on until the second round lets the player act. The limit turns a match that no longer
    // advances into a failure instead of an endless loop.
    for (int pause = 0; Match().CurrentRound() == 1 || !Shows("EndTurnButton"); ++pause) {
        ASSERT_LT(pause, 200) << "the match has stalled";
        game->Focus(false);
        // Switches between two widths, so that each pass really changes the size.
        Screen::SetPixelSize(pause % 2 == 0 ? 960 : 1600, 720);
        game->Wait(0.5f);
        game->Focus(true);
        game->Tap("ResumeButton");
        // Time may still stand for a moment after the tap, and frames stepped then would not
        // advance the round.
        game->Until([] { return Time::Scale() > 0; }, "the match to go on");
        game->Step(kFramesBetweenPauses);
    }
    EXPECT_THAT(std::tuple(Match().CurrentRound(), Match().PlayerRoundsWon(), Match().RivalRoundsWon()),
                FieldsAre(2, 1, 0));
    // The new round's countdown has barely begun, so the pauses took nothing from it.
    EXPECT_GT(Match().CurrentCountdown(), 14);
    game->Drag("HandCards/small_Clone", "Board");
    EXPECT_EQ(CardsManager::Instance->PlayerTurnResolution().size(), 1);
}

TEST_F(MatchScene, TheEndTurnButtonWaitsForADragToEnd) {
    SetUpReturningPlayer();
    StartDuel();
    game->Until("EndTurnButton");
    // The button is pressed and not released, which keeps the drag open for the rest of the test.
    Input::MoveMouse(*Sight::Aim("HandCards/small_Clone"));
    Input::PressMouse();
    game->Until([] { return PlayerHandController::Instance->isDraggingCard(); }, "the drag");
    // Raised directly, because the pointer is still holding the card. The turn must not end from
    // it.
    Sight::FindShowing("EndTurnButton")->Require<Button>().onClick.Raise();
    EXPECT_TRUE(Match().IsPlayMoment());
}

TEST_F(MatchScene, NothingIsLeftOverFromAMatchThatWasLeftOrFinished) {
    // Begins wherever the last match was left, waits for the menu and ends in the first round of a
    // new match, ready for the next way of leaving. The panels are looked for while the
    // announcement shows, before the player can act.
    const auto expectAFreshMatch = [this] {
        game->Until([] { return Scenes::ActiveName() == "Menu"; }, "the menu");
        game->Tap("PlayButton");
        game->Tap("StartMatchButton");
        game->Until("Announcement");
        for (const char* name : {"Options", "EndPanel", "Verdict", "RoundScores", "CloseCardDetail", "EndTurnButton"}) {
            EXPECT_FALSE(Shows(name)) << name;
        }
        game->Until("EndTurnButton");
        game->Wait(1);
        EXPECT_EQ(Match().CurrentRound(), 1);
        // One second into the round, so a countdown carried over from the last match would stand
        // out.
        EXPECT_NEAR(Match().CurrentCountdown(), 14, 0.2);
    };
    SetUpReturningPlayer();
    StartDuel();

    // Left while a round's result shows, with the focus returning behind the loading screen.
    game->Until("Verdict");
    game->Tap("OptionsButton");
    game->Tap("LeaveButton");
    game->Focus(false);
    game->Focus(true);
    expectAFreshMatch();

    // Leaves with a card's details open. The lost focus brings up the options that hold
    // LeaveButton.
    game->Tap("HandCards/dear_Clone");
    game->Until("CloseCardDetail");
    game->Focus(false);
    game->Focus(true);
    game->Tap("LeaveButton");
    expectAFreshMatch();

    game->Drag("HandCards/small_Clone", "Board");
    game->Tap("EndTurnButton");
    // Leaves in the middle of a card's flight, after the turn has ended.
    game->Until("Flight/Card/Flag");
    game->Tap("OptionsButton");
    game->Tap("LeaveButton");
    expectAFreshMatch();

    // This match is finished rather than left, so the way back leads through the end panel's
    // MenuButton.
    Match().ForceEndMatch(MatchWinner::Rival);
    game->Tap("MenuButton");
    expectAFreshMatch();
}

}  // namespace
