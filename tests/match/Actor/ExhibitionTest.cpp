/*
 * Puts two performers on a loaded stage and checks what a viewer would see: animator states,
 * visible effects, the venue and the coins paid out. The fixture loads the stage, starts a match
 * and spawns one performer for each side. The tests then raise game events or change energy and
 * score, let frames pass, and look the performers up by the names "Player" and "Rival".
 */
#include <fmt/core.h>

#include "core/Currency/Currency.h"
#include "core/PlayePrefs/PlayerPrefsController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "engine/world/effects/ParticleSystem.h"
#include "match/Actor/Animation/AnimatorData.h"
#include "match/Actor/Exhibition/ActorVFXController.h"
#include "match/Actor/Exhibition/ExhibitionBotController.h"
#include "match/Actor/Exhibition/ExhibitionPlayerController.h"
#include "match/Actor/Spawning/ActorController.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Leagues/LeagueInfo.h"
#include "tests/match/MatchTest.h"

namespace {

using namespace engine;
using namespace testing;
using enum PlayerType;

class Exhibition : public test::MatchTest {
protected:
    void LoadStage() const {
        LoadScene(fmt::format(
            R"(<Object name="Stage"><ExhibitionManager _vfxControllerPrefab="effects/performer" _defaultScenario="{}"/></Object>)",
            Write(R"(<Object name="Venue"><Object name="Street"/></Object>)")));
    }
    /// A match that is in its first play moment, with both performers on the stage.
    void Begin(CardList rivalCards = {}, const std::string& rules = "") {
        LoadStage();
        Start({}, std::move(rivalCards), rules);
        Spawn("Player", true, false);
        Spawn("Rival", false, true);
    }
    // CreateActor fills in Instance on the shared ActorData, which is read straight afterwards, so
    // the object must exist when the call returns.
    static Object& Spawn(const std::string& name, bool isPlayer, bool isRival,
                         const std::string& body = "performers/comet") {
        const auto actor =
            std::make_shared<ActorData>(ActorData{.Name = name, .IsPlayerActor = isPlayer, .IsRivalActor = isRival});
        ActorController::CreateActor(name, Assets::Load<Template>(body), actor, nullptr);
        return *actor->Instance;
    }

    CardPtr Trick(float seconds) const {
        CardPtr card = Card("trick", 0, 0);
        card->animation = Author<AnimationClip>(fmt::format(R"(<AnimationClip length="{}"/>)", seconds));
        return card;
    }
    static std::string Doing(const std::string& body) {
        return std::string(Find(body).Require<Animator>().StateName());
    }
    /// What the player's and the rival's performer are doing a moment later.
    static std::string BothDoing() {
        // An event raised just before needs frames to reach the animators. These two frames also
        // pass for queued tricks, so they add to the waits in a test.
        Step(2);
        return Doing("Player") + " " + Doing("Rival");
    }
    /// The performers on which that effect shows.
    static std::string Showing(const std::string& effect) {
        std::string bodies;
        for (const std::string body : {"Player", "Rival"}) {
            if (Find(fmt::format("{}/{}", body, effect)).Require<ParticleSystem>().IsPlaying()) bodies += body;
        }
        return bodies;
    }
};

TEST_F(Exhibition, TheRivalPlacesTheFirstCardItCanAffordEachFrameWhileItHasEnergy) {
    // With 3 energy, four is out of reach, so two goes down first and leaves 1; the next frame
    // places one and leaves 0. The card free stays in hand, because the rival stops at 0 energy
    // even where a card costs nothing.
    Begin({Card("four", 4, 1), Card("two", 2, 1), Card("one", 1, 1), Card("free", 0, 1)}, R"(startingEnergy="3")");
    const auto boardAfter = [](int frames) {
        Step(frames);
        return Names(Cards().BotTurnResolution());
    };
    EXPECT_EQ(boardAfter(1), "two");
    EXPECT_EQ(boardAfter(1), "two one");
    EXPECT_EQ(boardAfter(5), "two one");

    // A buff of 3 on Energy lowers the cost of four from 4 to 1, so 1 energy is enough for it and
    // none is left for free.
    InHand("four", Rival)->AddModifier(CardVariableAttributes::Energy, CardModifyType::Buff, 3);
    Match().SetRivalEnergy(1);
    EXPECT_EQ(boardAfter(5), "two one four");

    // Once the round timer has run out the rival places nothing, though it has 9 energy and free
    // is still in its hand.
    GameEvents::RoundTimerComplete.Raise();
    Match().SetRivalEnergy(9);
    EXPECT_EQ(boardAfter(5), "two one four");
}

TEST_F(Exhibition, TricksQueueUpAndAlternateBetweenTheTwoPlaceholders) {
    Begin();
    std::vector<std::pair<float, PlayerType>> started;
    GameEvents::ActorAnimationStarted.Add(this,
                                          [&](float length, PlayerType side) { started.emplace_back(length, side); });
    // The null card and the card without a clip must drop out of the queue, which leaves tricks of
    // 1, 2 and 0.5 seconds.
    const CardList cards{Trick(1), nullptr, Card("no trick", 0, 0), Trick(2), Trick(0.5f)};
    for (const CardPtr& card : cards) GameEvents::PlayTrick.Raise(card, Rival);

    // The waits close in on each switch from both sides: the first trick still shows after 0.6
    // seconds and has made way after 0.1 more. With the queue empty the performer goes to Kickoff,
    // not back to Idle.
    Wait(0.6f);
    EXPECT_EQ(BothDoing(), "Idle TrickA");
    Wait(0.1f);
    EXPECT_EQ(BothDoing(), "Idle TrickB");
    Wait(1.25f);
    EXPECT_EQ(BothDoing(), "Idle TrickB");
    Wait(0.15f);
    EXPECT_EQ(BothDoing(), "Idle TrickA");
    Wait(0.6f);
    EXPECT_EQ(BothDoing(), "Idle Kickoff");

    GameEvents::PlayTrick.Raise(cards[3], Player);
    EXPECT_EQ(BothDoing(), "TrickA Kickoff");
    EXPECT_THAT(started, ElementsAre(Pair(1, Rival), Pair(2, Rival), Pair(0.5f, Rival), Pair(2, Player)));
    const AnimationClipOverride clips = AnimatorData(Find("Rival").Require<Animator>()).clips;
    // Placeholder A held the first trick and was filled again with the third, while B keeps the
    // second.
    EXPECT_EQ(clips.Get("Empty trick A"), cards[4]->animation);
    EXPECT_EQ(clips.Get("Empty trick B"), cards[3]->animation);
}

TEST_F(Exhibition, PerformersReactToTheirOwnResolutionAndToTheResult) {
    Begin();
    GameEvents::ActorResolutionStart.Raise(1, Player, true);
    EXPECT_EQ(BothDoing(), "Kickoff Idle");
    GameEvents::ActorResolutionStart.Raise(1, Rival, false);
    GameEvents::ActorResolutionEnd.Raise(1, Rival, false);
    EXPECT_EQ(BothDoing(), "Kickoff Lose");
    GameEvents::ActorResolutionEnd.Raise(1, Player, true);
    EXPECT_EQ(BothDoing(), "Idle Lose");

    // The results follow each other on the same two performers, so each must replace the pose
    // before it. A draw counts as a loss for both.
    for (const auto& [winner, expected] : {std::pair{MatchWinner::Player, "Win Lose"},
                                           {MatchWinner::Rival, "Lose Win"},
                                           {MatchWinner::Draw, "Lose Lose"}}) {
        GameEvents::MatchEnd.Raise(winner);
        EXPECT_EQ(BothDoing(), expected);
    }
}

TEST_F(Exhibition, OnlyTheLeadersBallBurns) {
    Begin();
    // At 5 to 5 nobody leads, so the fire lit at 6 to 5 has to go out again.
    for (const auto& [player, rival, burning] : {std::tuple{6, 5, "Player"}, {5, 5, ""}, {5, 7, "Rival"}}) {
        Match().SetPlayerRoundScore(player);
        Match().SetRivalRoundScore(rival);
        Wait(2);
        EXPECT_EQ(Showing(ActorVFXController::FIRE_EFFECT_PATH), burning);
    }
}

TEST_F(Exhibition, ABuffShowsOnItsOwnSideAndADebuffOnTheOther) {
    Begin();
    for (const auto& [type, side, buffed, debuffed] : {std::tuple{"Buff", Rival, "Rival", ""},
                                                       {"Debuff", Rival, "", "Player"},
                                                       {"Debuff", Player, "", "Rival"},
                                                       {"Special", Player, "", ""}}) {
        // No frame passes between the event and the checks, so the effect has to start inside the
        // handler.
        GameEvents::PlayCard.Raise(Card("card", 0, 0, "", type), side);
        EXPECT_EQ(Showing("Effects/Buff"), buffed) << type;
        EXPECT_EQ(Showing("Effects/Debuff"), debuffed) << type;
        // Lets the effect run out, since one still playing would show up in the next case.
        Wait(3);
    }
}

TEST_F(Exhibition, AnActorIsEquippedByItsFlagsAndPerformsAlsoWithoutABallFire) {
    LoadStage();
    EXPECT_EQ(Spawn("Extra", false, false).Get<ExhibitionActorController>(), nullptr);
    // With both flags set, the player's controller wins over the rival's.
    const Object& both = Spawn("Both", true, true);
    EXPECT_TRUE(both.Get<ExhibitionPlayerController>() && !both.Get<ExhibitionBotController>());

    // This body has an animator but no effects. The missing ball fire is logged as one error and
    // the performer still takes part: even with its animator off, the trick counts as playing as
    // soon as the event is raised.
    const Object& plain = Spawn("Plain", false, true,
                                Write(R"(<Object name="Body"><Animator graph="performers/motion/graph"/></Object>)"));
    EXPECT_THAT(TakeErrors(), ElementsAre("[ExhibitionActorController]: Plain does not contain a ball fire effect"));
    plain.Require<Animator>().SetEnabled(false);
    Step();
    EXPECT_EQ(plain.ChildCount(), 0);
    GameEvents::PlayTrick.Raise(Trick(1), Rival);
    EXPECT_TRUE(plain.Require<ExhibitionBotController>().IsPlayingTrick());
}

TEST_F(Exhibition, ALeagueBringsItsVenueAndPaysEvenAfterALoss) {
    Await(Currency::InitializeCurrency(std::make_shared<PlayerPrefsController>()));
    const auto venueAndCoins = [this] {
        // The stage is loaded anew for each reading, so it picks up the league selected by then.
        LoadStage();
        GameEvents::MatchEnd.Raise(MatchWinner::Rival);
        Step(5);
        return std::pair(Find("Scenario").Child(0).Name(), Await(Currency::GetCurrency(CurrencyType::SC)));
    };
    EXPECT_THAT(venueAndCoins(), Pair("Street", 0));
    GlobalSelection::SelectedLeague =
        Author<LeagueInfo>(fmt::format(R"(<LeagueInfo _entryFee="20" _scenario="{}"/>)",
                                       Write(R"(<Object name="Venue"><Object name="Beach"/></Object>)")));
    // The league's scenario replaces the default one, and 40 coins are twice the entry fee of 20,
    // paid although the rival won.
    EXPECT_THAT(venueAndCoins(), Pair("Beach", 40));
}

}  // namespace
