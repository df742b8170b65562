/*
 * Plays whole matches and checks the order of rounds, the winner, the countdown, and how cards
 * move between deck, hand, board and discard. The fixture turns game events into lines of text; a
 * test starts a match, places cards, moves on with EndRound, or with Resolve and EndTurn, and
 * compares what TakeEvents returns. Taking empties the record, so a TakeEvents call whose result
 * is ignored drops what came before the step under test.
 */
#include <limits>

#include "kestrin/UIState/UIStateController.h"
#include "match/Campaign/CampaignManager.h"
#include "match/Flow/CampaignDebug.h"
#include "tests/match/MatchTest.h"

namespace {

using Kestrin::UIStateController;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;
using enum PlayerType;

/// Shows each card for a second.
class SlowReveal final : public IResolutionView, public engine::Tracked {
public:
    // A side with nothing placed gets a null card, which the record shows as PlayTrick none. The
    // view has to raise both events itself.
    engine::Routine AnimateSingleCard(bool isPlayer, CardPtr card, std::optional<float> /*holdTime*/) override {
        GameEvents::PlayTrick.Raise(card, isPlayer ? Player : Rival);
        co_await engine::GameSeconds(1);
        GameEvents::CardTurnAnimationComplete.Raise(isPlayer ? Player : Rival);
    }
};

class MatchFlow : public test::MatchTest {
public:
    // Recording starts ahead of Start, so events raised while a match is being set up, such as
    // PreGameStart, are caught too.
    MatchFlow() {
        Record("PreGameStart", GameEvents::PreGameStart);
        Record("MatchStart", GameEvents::MatchStart);
        Record("RoundStart", GameEvents::RoundStart);
        Record("RoundTimerBegin", GameEvents::RoundTimerBegin);
        Record("RoundTimerComplete", GameEvents::RoundTimerComplete);
        Record("TurnResolutionStart", GameEvents::TurnResolutionStart);
        Record("ActorResolutionStart", GameEvents::ActorResolutionStart);
        Record("ActorResolutionEnd", GameEvents::ActorResolutionEnd);
        Record("TurnResolutionEnd", GameEvents::TurnResolutionEnd);
        Record("TurnEnd", GameEvents::TurnEnd);
        Record("MatchEnd", GameEvents::MatchEnd);
        Record("Energy", GameEvents::EnergyUpdate);
        Record("RoundScore", GameEvents::RoundScoreUpdate);
        Record("TotalScore", GameEvents::TotalScoreUpdate);
        Record("RoundsWon", GameEvents::RoundsWonUpdate);
        Record("CardPlacement", GameEvents::CardPlacement);
        Record("CardDrawComplete", GameEvents::CardDrawComplete);
        Record("BeforePlace", GameEvents::BoardBeforePlaceCard);
        Record("AfterReturn", GameEvents::BoardAfterReturnCard);
        Record("CardModified", GameEvents::CardModified);
        Record("PlayCard", GameEvents::PlayCard);
        Record("PlayTrick", GameEvents::PlayTrick);
        Record("Shown", GameEvents::CardTurnAnimationComplete);
    }

    /// Also records the UI states that the match switches on.
    void RecordStates() {
        const MatchManager& m = Match();
        for (const auto& state :
             {m.playerBoardUIState, m.endTurnCameraState, m.turnChangeUIState, m.endGameUIState,
              m.gameplayResolutionUIState, m.playerResolutionCameraState, m.rivalResolutionCameraState,
              m.winConditionCameraState, m.lossConditionCameraState}) {
            UIStateController::Service->RegisterState(state, Kestrin::UIStateService::NO_GROUP_STATE);
        }
        Record("State", UIStateController::Service->ChangeUIStateEvent);
    }

    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    /// Plays a round for each pair of player and rival scores.
    void PlayRounds(const std::vector<std::pair<int, int>>& scores) {
        for (const auto& [player, rival] : scores) {
            // The scores must be in place before EndRound, which settles the round and, if the
            // match goes on, starts the next one from 0.
            Match().SetPlayerRoundScore(player);
            Match().SetRivalRoundScore(rival);
            match->EndRound();
        }
    }

private:
    template <class T>
    static std::string Text(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return engine::EnumName(value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return fmt::format("{}", value);
        } else if constexpr (std::is_same_v<T, CardPtr>) {
            // Cards need their own branch: the last one would call Name() through a null card, and
            // for a copy that gives a_Clone instead of a.
            return value ? value->cardName : "none";
        } else {
            return value->Name();
        }
    }

    template <class... Args>
    void Record(const std::string& name, engine::Event<Args...>& event) {
        // The fold starts from the name and appends a space and a text per argument, as in
        // RoundStart 1 Rival; an event without arguments leaves just its name.
        event.Add(this, [this, name](const Args&... args) { _events.push_back((name + ... + (" " + Text(args)))); });
    }

    std::vector<std::string> _events;
};

TEST_F(MatchFlow, RaisesItsEventsInOrder) {
    SlowReveal reveal;
    CardsManager::ResolutionView.Set(&reveal);
    // The onPlacement effect gives +1 per card in the rival's hand, so p and q make 2, and taking
    // the card back removes them. The onResolution effect adds 7.
    const std::string bonus = R"(<onPlacement><CheckRivalHandAndAddHype hypeAdded="1"/></onPlacement>
                                 <onResolution><NoHypeAddScore score="7"/></onResolution>)";
    Start({Card("a", 1, 1, bonus), Card("b", 0, 5), Card("c", 0, 0, "", "Buff")}, {Card("p", 1, 4), Card("q", 1, 4)},
          R"(initialCardDraw="1" maxRounds="2" startingPlayer="Rival")",
          R"(<RoundNotPlayedEffect><ModifyEnergy energyToAddOrSubtract="1"/></RoundNotPlayedEffect>)");
    RecordStates();
    EXPECT_THAT(TakeEvents(), ElementsAreArray({"TotalScore 0 Player", "TotalScore 0 Rival", "PreGameStart",
                                                "CardPlacement a Player Hand", "CardPlacement p Rival Hand",
                                                "MatchStart Rival", "Energy 1 Player", "Energy 1 Rival",
                                                "RoundStart 1 Rival", "CardPlacement b Player Hand",
                                                "CardPlacement q Rival Hand", "CardDrawComplete 1 1"}));

    Place("a");
    match->TakeBack();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("BeforePlace a Player", "Energy 0 Player", "CardModified a Score Buff 2",
                            "CardPlacement a Player Board", "Energy 1 Player", "CardModified a Score Buff 0",
                            "CardPlacement a Player Hand", "AfterReturn a Player"));

    Place("a");
    Place("b");
    TakeEvents();
    // The rival starts with nothing placed, so the RoundNotPlayedEffect takes its energy from 1 to
    // 0 after the empty reveal. Card a counts 1 + 2 = 3; its onResolution effect then lifts the
    // buff to 9, too late for the score, and b adds 5 for 8.
    match->EndRound();
    // clang-format off
    EXPECT_THAT(TakeEvents(), ElementsAreArray({
        "RoundTimerComplete", "State Resolution", "TurnResolutionStart 1 Rival",
        "ActorResolutionStart 1 Rival false", "State RivalCamera",
        "PlayTrick none Rival", "Shown Rival", "Energy 0 Rival", "ActorResolutionEnd 1 Rival false",
        "ActorResolutionStart 1 Player true", "State PlayerCamera",
        "RoundScore 3 Player", "TotalScore 3 Player", "CardModified a Score Buff 9",
        "PlayCard a Player", "PlayTrick a Player", "Shown Player",
        "RoundScore 8 Player", "TotalScore 8 Player", "PlayCard b Player", "PlayTrick b Player", "Shown Player",
        "CardPlacement a Player Discard", "CardPlacement b Player Discard", "ActorResolutionEnd 1 Player true",
        "TurnResolutionEnd", "RoundsWon 1 Player", "State RoundResult", "TurnEnd 1 Player", "State TurnChange",
        "RoundScore 0 Player", "Energy 2 Player", "Energy 2 Rival", "RoundStart 2 Player",
        "CardPlacement c Player Hand", "RoundTimerBegin 15", "CardDrawComplete 2 1"}));
    // clang-format on

    match->Resolve();
    // Resolve stops short of ending the turn, so EndTurn can be checked alone. Round 2 is the
    // last, and the player wins 8 to 0.
    TakeEvents();
    Match().EndTurn();
    EXPECT_THAT(TakeEvents(), ElementsAre("TurnEnd 2 Rival", "State EndGame", "State WinCamera", "MatchEnd Player"));
}

TEST_F(MatchFlow, EndsByItsVictoryCondition) {
    struct Case {
        std::string rules;
        std::vector<std::pair<int, int>> scores;
        MatchWinner winner;
    };
    const std::string overHalf = R"(victoryCondition="FirstOverHalf" )";
    // By default a match lasts five rounds and the total decides: the rival wins the first case 5
    // to 4 after losing four rounds. FirstOverHalf ends early, at three rounds of five or of four.
    // In the fourth case two rounds won outright are enough because the 7 to 7 round counts as
    // well, while five equal rounds run to the end and give a draw.
    const Case cases[] = {
        {"", {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 5}}, MatchWinner::Rival},
        {R"(maxRounds="2")", {{3, 0}, {0, 3}}, MatchWinner::Draw},
        {overHalf, {{1, 0}, {1, 0}, {1, 0}}, MatchWinner::Player},
        {overHalf, {{0, 9}, {7, 7}, {1, 0}, {1, 0}}, MatchWinner::Player},
        {overHalf, {{7, 7}, {7, 7}, {7, 7}, {7, 7}, {7, 7}}, MatchWinner::Draw},
        {overHalf + R"(maxRounds="4")", {{0, 1}, {0, 1}, {0, 1}}, MatchWinner::Rival},
    };
    for (const auto& [rules, scores, winner] : cases) {
        SCOPED_TRACE(rules);
        Start({}, {}, rules);
        // The match must still be open before the last pair, so a list of scores has to be exactly
        // as long as its match.
        PlayRounds({scores.begin(), scores.end() - 1});
        EXPECT_TRUE(Match().MatchInProgress());
        PlayRounds({scores.back()});
        EXPECT_FALSE(Match().MatchInProgress());
        EXPECT_EQ(Match().Winner(), winner);
    }
}

TEST_F(MatchFlow, AnUnknownVictoryConditionEndsInADraw) {
    Start({}, {});
    // The running match shares these settings, so a change after Start takes effect. The player's
    // 5 to 0 lead does not save the match from a draw.
    settings->victoryCondition = static_cast<MatchVictoryCondition>(7);
    PlayRounds({{5, 0}});
    EXPECT_THAT(TakeErrors(), ElementsAre("[MatchManager/ShouldEndMatch] Match has invalid victory condition."));
    EXPECT_EQ(TakeEvents().back(), "MatchEnd Draw");
}

TEST_F(MatchFlow, ChoosesWhoResolvesFirst) {
    struct Case {
        std::string rules;
        std::vector<std::pair<int, int>> scores;
        PlayerType first;
    };
    // The side ahead goes first unless LoserGoesFirst turns that round. A tie passes the start to
    // the other side, so two ties bring it back to the player. The last two cases play the same
    // rounds: 0 to 9 puts the rival first by default, but under FirstOverHalf the player still
    // leads by two rounds to one.
    const Case cases[] = {
        {"", {{10, 8}}, Player},
        {R"(roundPriority="LoserGoesFirst")", {{10, 8}}, Rival},
        {"", {{8, 8}}, Rival},
        {"", {{8, 8}, {0, 0}}, Player},
        {"", {{1, 0}, {1, 0}, {0, 9}}, Rival},
        {R"(victoryCondition="FirstOverHalf")", {{1, 0}, {1, 0}, {0, 9}}, Player},
    };
    for (const auto& [rules, scores, first] : cases) {
        Start({}, {}, R"(startingPlayer="Player" )" + rules);
        PlayRounds(scores);
        EXPECT_EQ(Match().StartingPlayer(), first) << rules << scores.size();
    }
}

TEST_F(MatchFlow, ScoresStopAtTheirLimits) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    Start({Card("a", 0, kLargest), Card("b", 0, kLargest), Card("c", 9, 3)}, {});
    Place("c");
    EXPECT_EQ(Match().PlayerEnergy(), 0);
    Match().SetPlayerMultiplier(2);
    match->EndRound();
    EXPECT_EQ(Match().PlayerTotalScore(), 6);
    EXPECT_EQ(Match().PlayerMultiplier(), 1);

    Place("a");
    Place("b");
    // Resolve is used because EndRound would reset the round score before it is read. The scores
    // of a and b together exceed the int range, so the sum stops at the largest int.
    match->Resolve();
    EXPECT_EQ(Match().PlayerRoundScore(), kLargest);
    EXPECT_EQ(Match().PlayerTotalScore(), kLargest);
}

// Under total points every change of a round score counts, whenever it comes; the reset of a new round lowers nothing.
TEST_F(MatchFlow, HypeGivenOutsideTheRoundStillCountsForTheTotal) {
    Start({Card("a", 1, 1, R"(<onMatchStart><IncreaseHypeScoreOfFirst hypeScoreAmount="5"/></onMatchStart>)")}, {},
          R"(startingPlayer="Player")");
    // The 5 came in before round 1 began and set the round score back to 0; the total kept it.
    EXPECT_EQ(Match().PlayerRoundScore(), 0);
    EXPECT_EQ(Match().PlayerTotalScore(), 5);

    // The unary plus makes the lambda a plain function pointer, which Add takes without an owner.
    // TurnEnd comes before the reset, so 2 + 4 = 6 reaches the total.
    GameEvents::TurnEnd.Add(+[](int /*round*/, PlayerType /*side*/) {
        MatchManager::Instance->SetRivalRoundScore(MatchManager::Instance->RivalRoundScore() + 4);
    });
    PlayRounds({{0, 2}});
    EXPECT_EQ(Match().RivalRoundScore(), 0);
    EXPECT_EQ(Match().RivalTotalScore(), 6);
    EXPECT_EQ(Match().PlayerTotalScore(), 5);
}

TEST_F(MatchFlow, TheCountdownRunsOnceTheBoardShows) {
    Start({}, {}, R"(timerSeconds="2")");
    RecordStates();
    UIStateController::Service->SetState(Match().turnChangeUIState, true);
    Wait(3);
    EXPECT_EQ(Match().CurrentCountdown(), 2);

    UIStateController::Service->SetState(Match().playerBoardUIState, true);
    Wait(1.9f);
    // A time scale of 0 holds the countdown, so these 3 seconds do not count; 1.9 + 0.2 = 2.1 then
    // passes the limit of 2.
    Match().SetTimeScale(0);
    Wait(3);
    EXPECT_TRUE(Match().IsPlayMoment());
    Match().SetTimeScale(1);
    Wait(0.2f);
    EXPECT_TRUE(Match().IsResolutionMoment());

    // The end-turn button, pressed too late.
    match->Resolve();
    Wait(5);
    EXPECT_THAT(TakeEvents(), Contains(testing::StartsWith("TurnResolutionStart")).Times(1));

    Match().EndTurn();
    settings->enableRoundTimer = false;
    UIStateController::Service->SetState(Match().playerBoardUIState, true);
    Wait(3);
    EXPECT_TRUE(Match().IsPlayMoment());
}

TEST_F(MatchFlow, AForcedEndIsFinalWheneverItComes) {
    // The moment matters because a resolution still running could add scores or a second MatchEnd
    // after the forced one.
    for (const float secondsIntoResolution : {0.0f, 0.7f, 1.2f, 5.0f}) {
        SCOPED_TRACE(secondsIntoResolution);
        Start({}, {Card("p", 1, 4)}, R"(maxRounds="1")");
        const int wins = CampaignManager::Instance->Progress().FinishedMatches;
        Place("p", Rival);
        GameEvents::RoundTimerComplete.Raise();
        Wait(secondsIntoResolution);
        TakeEvents();

        auto& debug = Match().Owner().Add<CampaignDebug>();
        debug.Win();
        Wait(5);
        // Left alone, the rival would win this one-round match 4 to 0 with p. Neither these calls
        // nor Lose may add an event or another finished match.
        Match().EndTurn();
        Match().EndMatch();
        debug.Lose();

        EXPECT_THAT(TakeEvents(), ElementsAre("RoundsWon 3 Player", "RoundsWon 0 Rival", "MatchEnd Player"));
        EXPECT_EQ(CampaignManager::Instance->Progress().FinishedMatches, wins + 1);
    }
}

TEST_F(MatchFlow, SettingsThatCannotBePlayedAreRefused) {
    // A specific deck that is not given, zero rounds and negative energy fail while the settings
    // are read, before a match can start.
    for (const char* fields : {R"(useSpecificPlayerDeck="true")", R"(maxRounds="0")", R"(startingEnergy="-1")"}) {
        EXPECT_THROW(Author<MatchSettingsScriptable>(fmt::format("<MatchSettingsScriptable {}/>", fields)),
                     engine::DataError)
            << fields;
    }
    EXPECT_THAT(
        [&] {
            // The effect of an unplayed round has no card to work on, so NoHypeAddScore is refused
            // here.
            Author<MatchSettingsScriptable>(
                "<MatchSettingsScriptable><RoundNotPlayedEffect><NoHypeAddScore/>"
                "</RoundNotPlayedEffect></MatchSettingsScriptable>");
        },
        testing::ThrowsMessage<engine::DataError>(testing::HasSubstr("runs with no card")));
}

using CardZones = MatchFlow;

TEST_F(CardZones, DrawsByTheRules) {
    const CardList deck = {Card("a", 0, 1), Card("b", 0, 1), Card("c", 0, 1), Card("d", 0, 1)};
    // One card at the start and two in the first round make a b c. The second round finds just d
    // left and the third finds nothing.
    Start(deck, deck, R"(initialCardDraw="1" cardsPerRound="2")");
    EXPECT_EQ(Names(Cards().BotHand()), "a b c");
    Place("a");
    match->EndRound();
    match->EndRound();
    EXPECT_EQ(Names(Cards().PlayerHand()), "b c d");
    EXPECT_EQ(Names(Cards().PlayerDiscard()), "a");

    // FillHand draws up to fillTo but does not discard: the player, down to c, gets d, while the
    // rival keeps three cards.
    Start(deck, deck, R"(initialCardDraw="3" cardDrawType="FillHand" fillTo="2")");
    Place("a");
    Place("b");
    match->EndRound();
    EXPECT_EQ(Names(Cards().PlayerHand()), "c d");
    EXPECT_EQ(Names(Cards().BotHand()), "a b c");

    Start(deck, deck, R"(useSpecificPlayerDeck="true")",
          R"(<playerDeck><DeckScriptable cards=")" + Write(R"(<CardScriptable cardName="x"
             _baseID="00000000-0000-0000-0000-000000000001"/>)") +
              R"("/></playerDeck>)");
    EXPECT_EQ(Names(Cards().PlayerHand()), "x");
}

TEST_F(CardZones, OnlyARandomBotShuffles) {
    CardList cards;
    // Twelve cards have 479001600 orders, so a shuffle will hardly ever leave them as they were
    // and fail the check by chance.
    for (char name = 'a'; name <= 'l'; ++name) cards.push_back(Card({name}, 1, 1));
    const auto deck = Deck(cards);
    const auto order = [](PlayerType side) { return Names(Cards().ListPlayerCards(side, true, true, false, false)); };

    for (const BotType type : {BotType::Sorted, BotType::Random}) {
        const test::HeadlessMatch shuffled({deck, deck, std::make_shared<MatchSettingsScriptable>(), type});
        EXPECT_NE(order(Player), Names(cards));
        EXPECT_EQ(order(Rival) == Names(cards), type == BotType::Sorted);
    }
    EXPECT_EQ(deck->cards, cards);
}

TEST_F(CardZones, EffectsRunInTheOrderOfTheSides) {
    const auto deckWith = [this](const std::string& slot, const std::string& first, const std::string& second) {
        const std::string effect = fmt::format(R"(<{0}><CheckRivalHandAndAddHype/></{0}>)", slot);
        return CardList{Card(first, 0, 1, effect), Card(second, 0, 1, effect)};
    };
    CardList run;
    GameEvents::CardModified.Add(this, [&](const CardPtr& card, auto, auto, int) { run.push_back(card); });
    const std::string rules = R"(startingPlayer="Rival" cardsPerRound="0" initialCardDraw=)";

    Start(deckWith("onMatchStart", "a", "b"), deckWith("onMatchStart", "p", "q"), rules + R"("1")");
    // One card a side was drawn, yet q and b run too: onMatchStart also reaches cards still in the
    // deck.
    EXPECT_EQ(Names(std::exchange(run, {})), "p q a b");

    Start(deckWith("onTurnStart", "a", "b"), deckWith("onTurnStart", "p", "q"), rules + R"("1")");
    match->EndRound();
    // onTurnStart runs for the cards in hand, p and a. The 0 to 0 first round passes the start to
    // the player, so round 2 runs a first.
    EXPECT_EQ(Names(std::exchange(run, {})), "p a a p");

    Start(deckWith("onTurnResolutionStart", "a", "b"), deckWith("onTurnResolutionStart", "p", "q"), rules + R"("2")");
    Place("b");
    Place("a");
    Place("q", Rival);
    match->Resolve();
    // Only placed cards run here, in the order of placement, so p is left out. The starting list
    // outlives the resolution until EndTurn clears it.
    EXPECT_EQ(Names(run), "q b a");
    EXPECT_EQ(Names(Cards().PlayerStartingTurnResolution()), "b a");
    Match().EndTurn();
    EXPECT_THAT(Cards().PlayerStartingTurnResolution(), IsEmpty());
}

TEST_F(CardZones, RefusesACardThatIsNotInTheHand) {
    Start({Card("a", 1, 1)}, {});
    TakeEvents();
    match->Place(InHand("a"), Rival);
    EXPECT_THAT(TakeErrors(), ElementsAre("[CardsManager/OnCardSelected]: Rival tried to place a card that was not in "
                                          "the actor's hand: a_Clone (CardScriptable)"));
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(CardZones, RefundsWhatTheCardCostsNow) {
    Start({Card("a", 3, 1)}, {}, R"(startingEnergy="5")");
    Place("a");
    // Placing left 5 - 3 = 2 energy. The buff lowers the cost to 1, so taking back returns 1 and
    // not the 3 paid.
    Cards().PlayerTurnResolution().front()->setEnergyBuff(2);
    match->TakeBack();
    EXPECT_EQ(Match().PlayerEnergy(), 3);
}

TEST_F(CardZones, WorkWithoutAHandOnScreen) {
    Start({Card("a", 1, 2), Card("b", 1, 2)}, {});
    Cards().SetPlayerHand({Card("x", 1, 3), Card("y", 1, 3)}, true);
    EXPECT_EQ(Names(match->ShownHand().hand), "x y");

    // The temporary hand is destroyed at the end of this statement, so no hand view exists from
    // here on. Cards can still be played and scored, but a hand set now stays empty.
    CardsManager::HandView.Set(std::make_unique<test::FakeHand>().get());
    Place("x");
    match->EndRound();
    EXPECT_EQ(Match().PlayerTotalScore(), 3);
    Cards().SetPlayerHand({Card("z", 1, 3)}, true);
    EXPECT_THAT(Cards().PlayerHand(), IsEmpty());
}

TEST_F(CardZones, UseCardScoresWhenItsActorStartsTheTrick) {
    Start({Card("a", 1, 2, R"(<onResolution><CheckRivalHandAndAddHype hypeAdded="1"/></onResolution>)")},
          {Card("p", 1, 1)});
    Cards().Run(Cards().UseCard(InHand("a"), Player));
    // The card is already shown, but its score waits for the animation of its own side; the
    // rival's does not release it.
    GameEvents::ActorAnimationStarted.Raise(1, Rival);
    Wait(2);
    EXPECT_THAT(TakeEvents(), testing::AllOf(Contains("PlayTrick a Player"), Not(Contains("PlayCard a Player"))));

    GameEvents::ActorAnimationStarted.Raise(1, Player);
    Wait(0.9f);
    // The 2 points are counted without the buff. With p alone in the rival's hand the effect adds
    // 1 at first and 1 more about a second later.
    EXPECT_EQ(Match().PlayerRoundScore(), 2);
    EXPECT_EQ(InHand("a")->scoreBuff(), 1);
    Wait(0.2f);
    EXPECT_EQ(InHand("a")->scoreBuff(), 2);
}

}  // namespace
