/*
 * Follows the cards of both sides through the resolution, from the fan in each footer to the
 * flight to the middle and back out. Resolve() plays all cards by touch, ends the play moment and
 * lets the screen appear. The fixture notes each turn's events as text, and StepTo() runs frames
 * until a given one is raised, which ties the checks on position, tint and flag to a moment of the
 * animation.
 */
#include "engine/text/Label.h"
#include "engine/ui/drawing/Image.h"
#include "match/UI/Resolution/CardTurnAnimation.h"
#include "match/UI/Resolution/ResolutionFooterCards.h"
#include "tests/match/UI/TableTest.h"

namespace {

using engine::Object;
using engine::Vec2;
using testing::ElementsAre;

class ResolutionCards : public test::TableTest {
public:
    ResolutionCards() {
        const auto note = [this](const std::string& what, PlayerType side) {
            events.push_back(fmt::format("{} {}", what, engine::EnumName(side)));
        };
        GameEvents::CardTurnAnimationVisible.Add(this, [note](PlayerType side) { note("visible", side); });
        GameEvents::CardTurnAnimationComplete.Add(this, [note](PlayerType side) { note("complete", side); });
        GameEvents::PlayTrick.Add(
            this, [note](const CardPtr& card, PlayerType side) { note(card ? card->cardName : "nothing", side); });
    }

    /// Places every card of both sides and ends the play moment.
    void Resolve(const CardList& player, const CardList& rival) {
        SitDown(player, 9, rival);
        // Mirrors the rival's fan, so its last card stands leftmost.
        Find("RivalFooter").Require<ResolutionFooterCards>().reverseOrder = true;
        // Cards are found by name, so the names within a hand should differ.
        for (const CardPtr& card : player) Play(card->cardName);
        match->PlayLikeRival(PlayerType::Rival);
        // Ends the play moment now instead of waiting for the timer to run out.
        GameEvents::RoundTimerComplete.Raise();
        Wait(0.7f);
    }
    void StepTo(const std::string& event) {
        // Looks just at events raised from here on, so waiting for "complete Player" twice finds
        // two different turns. An index is kept because a growing vector invalidates iterators.
        const std::size_t from = events.size();
        StepUntil(
            [&] { return std::find(events.begin() + std::ptrdiff_t(from), events.end(), event) != events.end(); });
    }
    static Object& Footer(const std::string& card) { return Find(card + "_Resolution"); }
    static std::vector<engine::Ref<CardDisplay>> Flying() { return Find("Flight").GetAllInChildren<CardDisplay>(); }
    // White leaves the art's colours unchanged, so any other colour counts as a tint.
    static bool IsTinted(const std::string& card) {
        return Footer(card).Find("Face/Art")->Require<engine::Image>().color != engine::Color::White();
    }

    std::vector<std::string> events;
};

TEST_F(ResolutionCards, TheFooterFansTheBoardAndStepsEachCardOutInTurn) {
    Resolve({Card("a", 1, 1), Card("b", 1, 1), Card("c", 1, 1)}, {Card("x", 1, 1), Card("y", 1, 1), Card("z", 1, 1)});
    // Three cards stand at 0.25, 0.5 and 0.75. In the reversed rival fan, z takes the 0.25 that a
    // has here.
    EXPECT_FLOAT_EQ(Footer("a").anchorMin.x, 0.25f);
    EXPECT_FLOAT_EQ(Footer("c").anchorMin.x, 0.75f);
    EXPECT_FLOAT_EQ(Footer("z").anchorMin.x, 0.25f);
    const float fanAngle = Footer("a").EulerAngles().z;
    EXPECT_GT(fanAngle, 1);

    StepTo("a Player");
    // The card whose turn it is rises and straightens, while those still waiting keep their
    // colours.
    EXPECT_GT(Footer("a").position.y, 0);
    EXPECT_NEAR(Footer("a").EulerAngles().z, 0, 0.01f);
    EXPECT_FALSE(IsTinted("b"));

    StepTo("b Player");
    // Once b has its turn, a is back in the fan at its old height, size and angle, and is tinted
    // as done.
    EXPECT_EQ(Footer("a").position.y, 0);
    EXPECT_EQ(Footer("a").scale.x, 1);
    EXPECT_NEAR(Footer("a").EulerAngles().z, fanAngle, 0.01f);
    EXPECT_TRUE(IsTinted("a"));

    // Changes a card that is already on show: its hype of 1 plus the buff of 4 must read 5 without
    // another frame.
    Cards().BotTurnResolution().back()->setScoreBuff(4);
    EXPECT_EQ(Footer("z").Find("Face/Hype/Value")->Require<engine::Label>().Text(), "5");

    StepTo("x Rival");
    EXPECT_EQ(Footer("c").position.y, 0);
    EXPECT_GT(Footer("x").position.y, 0);

    FinishResolution();
    Match().EndTurn();
    OpenPlayMoment();
    // The next play moment must find the footer empty, or old cards would mix with those of the
    // next round.
    EXPECT_EQ(Find("PlayerFooter/Cards").ChildCount(), 0);
}

TEST_F(ResolutionCards, ACardFliesFromItsFooterAndOpensItsFlagAwayFromThePerformer) {
    Resolve({Card("a", 1, 1)}, {Card("x", 1, 1)});
    const Vec2 middle = Find("Flight").WorldRect().Center();
    // The factor turns one check into two: the flag opens to the right for the player and to the
    // left for the rival.
    for (const auto& [name, side, away] : {std::tuple{"a", "Player", 1.0f}, std::tuple{"x", "Rival", -1.0f}}) {
        StepUntil([] { return !Flying().empty(); });
        // Refers to the flying object itself, which is gone once the turn completes, so nothing
        // reads it after that.
        Object& card = Flying().at(0)->Owner();
        const Object& flag = *card.Find("Flag");
        // At the start of its flight the card is still near its place in the footer, with the flag
        // closed.
        EXPECT_LT(glm::distance(card.WorldPosition(), Footer(name).WorldPosition()), 170);
        EXPECT_FALSE(flag.IsActive());

        StepTo(fmt::format("{} {}", name, side));
        EXPECT_EQ(Vec2(card.WorldPosition()), middle);
        EXPECT_EQ(card.scale.x, 1);
        Wait(0.5f);
        EXPECT_TRUE(card.Find("Flag/Description")->Require<engine::Label>().IsVisible());
        EXPECT_GT((flag.WorldRect().Center().x - middle.x) * away, 300);

        // The flag must close before the card shrinks away.
        StepUntil([&] { return card.scale.x < 0.9f; });
        EXPECT_FALSE(flag.IsActive());
        StepTo(fmt::format("complete {}", side));
        EXPECT_TRUE(Flying().empty());
    }
}

TEST_F(ResolutionCards, EachCardAndAnEmptyBoardRaiseTheSameEventsAndTakeTheirTime) {
    Resolve({Card("a", 1, 1), Card("b", 1, 1)}, {});
    const CardTurnAnimation& animation = *CardTurnAnimation::Instance;
    const auto secondsTo = [this](const std::string& event) {
        const double start = engine::Time::Now();
        StepTo(event);
        return engine::Time::Now() - start;
    };
    // The way out takes the same time with or without a card; just the hold before it differs.
    const float flightOut = animation.hideFlagTime + animation.hideTime;

    StepTo("a Player");
    // Events fall on whole frames, so a few frames of difference are allowed.
    EXPECT_NEAR(secondsTo("complete Player"), animation.minimumHoldTime + flightOut, 4 * kFrame);
    StepTo("nothing Rival");
    EXPECT_TRUE(Flying().empty());
    EXPECT_NEAR(secondsTo("complete Rival"), animation.minimumHoldTimeNoCard + flightOut, 4 * kFrame);
    EXPECT_THAT(events, ElementsAre("visible Player", "a Player", "complete Player", "visible Player", "b Player",
                                    "complete Player", "visible Rival", "nothing Rival", "complete Rival"));
}

TEST_F(ResolutionCards, AWholeBoardCanBeShownSideBySide) {
    SitDown({Card("a", 1, 1), Card("b", 1, 1)});
    Play("a");
    Play("b");
    SetState("Resolution", true);
    Step(2);
    // Runs the animation directly, as the normal resolution shows one card after another.
    Table().Run(CardTurnAnimation::Instance->AnimateMultipleCards(true));

    StepTo("visible Player");
    // Stops here on a wrong count, because the lines below index both cards.
    ASSERT_EQ(Flying().size(), 2);
    const float middle = Find("Flight").WorldRect().Center().x;
    // The two cards meet exactly at the middle, without a gap or an overlap.
    EXPECT_FLOAT_EQ(Flying()[0]->Owner().WorldRect().max.x, middle);
    EXPECT_FLOAT_EQ(Flying()[1]->Owner().WorldRect().min.x, middle);
    StepTo("complete Player");
    EXPECT_TRUE(Flying().empty());
}

}  // namespace
