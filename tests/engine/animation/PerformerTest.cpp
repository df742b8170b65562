/*
 * Poses the performer's skeleton with clips and measures where its parts end up in the world. Most
 * tests call Sample, which sets the pose for a given time directly, without running frames; the
 * last one lets the animation graph run. The early tests write small clips to check limbs, planted
 * feet and the flight of the ball. The later ones go through the clips in the asset folders, so
 * they also judge animation data that is added there.
 */
#include <fmt/format.h>
#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/animation/OverrideGraph.h"
#include "engine/data/Assets.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Allows 0.002 of distance for rounding and prints the actual place on failure.
MATCHER_P(IsAt, place, "") {
    *result_listener << "is at " << arg.x << ' ' << arg.y << ' ' << arg.z;
    return glm::distance(arg, place) < 0.002f;
}

class PerformerTest : public test::EngineTest {
protected:
    PerformerTest() {
        // Inactive parts are included so that they can be looked up too. If two parts share a
        // name, emplace keeps the first.
        body.Visit(Include::Inactive, [&](Object& part) { parts.emplace(part.Name(), &part); });
    }

    // Uses at(), so an unknown part name throws and no null entry is added.
    Vec3 At(const std::string& part) const { return parts.at(part)->WorldPosition(); }

    Object& body = Instantiate(Assets::Load<Template>("performers/skeleton"));
    // Initialised from body, so it has to stay declared after it.
    Animator& animator = body.Require<Animator>();
    std::map<std::string, Object*> parts;
};

TEST_F(PerformerTest, LimbsReachTheirTargetsAndBendTheRightWay) {
    WriteAsset("reach.xml", R"(<AnimationClip>
        <Track path="#FootTargetR" field="position" keys="0: 0.11 0.3 0, 1: 0.11 0.69 5"/>
        <Track path="#FootTargetR" field="rotation" keys="0: 40 0 0"/>
        <Track path="#HandTargetL" field="position" keys="0: -0.21 0 0"/>
      </AnimationClip>)");
    const auto reach = Assets::Load<AnimationClip>("reach");
    body.position = {3, 0, 0};
    animator.Sample(reach, 0);
    // Targets move with the body: 3 + 0.11 = 3.11.
    EXPECT_THAT(At("FootR"), IsAt(Vec3(3.11f, 0.3f, 0)));
    EXPECT_NEAR(ToEuler(parts["FootR"]->WorldRotation()).x, 40, 0.1);
    // The knee bends forwards, to +z, and the elbow below backwards, to -z.
    EXPECT_GT(At("ShinR").z, 0.1);
    EXPECT_THAT(At("HandL"), IsAt(At("HandTargetL")));
    EXPECT_LT(At("ForearmL").z, -0.1);

    animator.Sample(reach, 1);
    // The target is 5 away, but the leg ends at 0.59. The target is level with the hip, so the
    // straight leg lies along z and x and y still match.
    EXPECT_THAT(At("FootR"), IsAt(Vec3(3.11f, 0.69f, 0.59f))) << "out of reach, the leg is straight";
}

TEST_F(PerformerTest, APlantedFootKeepsToTheFloorWhileTheBodyTurnsAboveIt) {
    WriteAsset("pivot.xml", R"(<AnimationClip>
        <Track path="#Body" field="position" keys="0: 0 0.66 0"/>
        <Track path="#Body" field="rotation" keys="0: 0 0 0, 1: 0 60 0"/>
        <Track path="#FootTargetL" field="position" keys="0: -0.13 0.1 -0.02"/>
        <Track path="#FootTargetL" field="rotation" keys="0: 0 30 0"/>
        <Track path="#FootTargetL" field="LimbIk.planted" keys="0: 1, 1: 1, 2: 0.5"/>
        <Track path="#FootTargetR" field="position" keys="0: 0.15 0.14 0"/>
      </AnimationClip>)");
    const auto pivot = Assets::Load<AnimationClip>("pivot");
    body.position = {3, 0, 0};
    animator.Sample(pivot, 1);
    // Planted at 1, the foot ignores the body's turn and drop: 3 - 0.13 = 2.87.
    EXPECT_THAT(At("FootL"), IsAt(Vec3(2.87f, 0.1f, -0.02f)));
    EXPECT_NEAR(ToEuler(parts["FootL"]->WorldRotation()).y, 30, 0.1);
    // Turning (0.15, 0) by 60 degrees gives x = 0.075 and z = -0.1299, and the lowered body takes
    // 0.04 off the height.
    EXPECT_THAT(At("FootR"), IsAt(Vec3(3.075f, 0.1f, -0.1299f))) << "the other is carried round";

    animator.Sample(pivot, 2);
    // Carried along, the foot would be at x = 3 - 0.0823, y = 0.06 and z = 0.1026. Planted at 0.5,
    // it is midway between there and (2.87, 0.1, -0.02). The angle likewise lies between 30 and 30
    // + 60, at 60.
    EXPECT_THAT(At("FootL"), IsAt(Vec3(2.8939f, 0.08f, 0.0413f))) << "halfway to where it would be carried";
    EXPECT_NEAR(ToEuler(parts["FootL"]->WorldRotation()).y, 60, 0.1);
}

TEST_F(PerformerTest, TheBallFliesToWhereThePosedFootWillBeAndRidesOnIt) {
    WriteAsset("catch.xml", R"(<AnimationClip>
        <Track path="#FootTargetR" field="position" keys="0: 0.1 0.1 0, 1: 0.1 0.4 0.3, 2: 0.3 0.3 0.2"/>
        <Flight path="#BALL_BONE">
          <Touch time="0" point="0 0.2 1"/>
          <Touch time="1" on="#InstepSpotR" gravity="8" spin="500 0 0"/>
          <Touch time="2" on="#InstepSpotR" carried="true"/>
        </Flight>
      </AnimationClip>)");
    const auto clip = Assets::Load<AnimationClip>("catch");
    body.SetEulerAngles({0, 70, 0});
    // A body that pops up from nothing meets its clips while it has no size.
    body.scale = Vec3(0);
    animator.Sample(clip, 0);
    // Restored before any place is read. The clip is not sampled at 0 again, so the start below
    // also shows that nothing measured at size zero was kept.
    body.scale = Vec3(1);

    const Vec3 start = At("Ball");
    // Sampled ahead of 0.5 to learn where the catch will be. At 0.5 the foot is elsewhere, yet the
    // ball has to be heading for this place.
    animator.Sample(clip, 1);
    const Vec3 caught = At("Ball");
    EXPECT_THAT(caught, IsAt(At("InstepSpotR")));
    animator.Sample(clip, 0.5f);
    // A throw lasting t seconds rises g * t * t / 8 above the straight line at its middle: 8 * 1 /
    // 8 = 1.
    EXPECT_THAT(At("Ball"), IsAt((start + caught) / 2.0f + Vec3(0, 1, 0)));
    // The w of a rotation is the cosine of half its angle, so below 0.9 means turned by more than
    // about 51 degrees. The sign is dropped because a quaternion and its negative are the same
    // rotation.
    EXPECT_LT(std::abs(parts["BALL_BONE"]->rotation.w), 0.9);
    animator.Sample(clip, 1.5f);
    EXPECT_THAT(At("Ball"), IsAt(At("InstepSpotR")));
    EXPECT_NEAR(std::abs(parts["BALL_BONE"]->rotation.w), 1, 1e-4) << "it ends unturned";
}

TEST_F(PerformerTest, EveryTrickFitsItsCardJoinsTheKickoffAndKeepsTheBallAboveTheFloor) {
    constexpr float kUntilTheCardIsGone = 1.75f;
    animator.Sample(Assets::Load<AnimationClip>("performers/motion/kickoff"), 0);
    std::map<std::string, Vec3> kickoff;
    // Tricks are played from the kickoff pose and lead back to it, so a part that differs at
    // either end would jump.
    for (const char* part : {"Head", "HandL", "HandR", "FootL", "FootR", "Ball"}) kickoff[part] = At(part);

    int tricks = 0;
    for (const auto& file : std::filesystem::directory_iterator(test::SourceFolder() + "/assets/tricks")) {
        const auto trick = Assets::Load<AnimationClip>("tricks/" + file.path().stem().string());
        SCOPED_TRACE(trick->Name());
        ++tricks;
        EXPECT_LT(trick->Length(), kUntilTheCardIsGone);
        for (const float time : {0.0f, trick->Length()}) {
            animator.Sample(trick, time);
            for (const auto& [part, place] : kickoff) EXPECT_THAT(At(part), IsAt(place)) << part << " at " << time;
        }
        for (float time = 0; time < trick->Length(); time += kFrame) {
            animator.Sample(trick, time);
            // Asserts, so that one bad frame ends the test and does not report each frame after
            // it.
            ASSERT_GT(At("Ball").y, 0.12) << time;
        }
    }
    // Without a least number, an empty folder would pass.
    EXPECT_GE(tricks, 18);
}

// A foot that bears weight is planted, in the tricks and in every other clip of the body: it may turn and roll on the
// floor, but its ankle stays put over it. A foot that only brushes the floor, or taps it, bears none.
TEST_F(PerformerTest, AFootThatBearsWeightStaysWhereItStands) {
    // The slide is the trick.
    const std::set<std::string> slidesOnPurpose = {"moonwalk"};
    // A planted ankle is 0.1 above the floor. Within 2 cm of that the foot is down, so it lands and lifts straight.
    constexpr float kOnTheFloor = 0.12f;
    // Contacts shorter than this many seconds count as a tap or a brush and are not judged.
    constexpr float kLeastStand = 0.1f;
    constexpr float kSlide = 0.01f;

    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const std::string folder : {"tricks", "performers/motion"}) {
        for (const auto& file : std::filesystem::directory_iterator(test::SourceFolder() + "/assets/" + folder)) {
            // Beside the body's own clips lies the graph that plays them.
            if (file.path().stem() == "graph") continue;
            clips.push_back(Assets::Load<AnimationClip>(folder + "/" + file.path().stem().string()));
        }
    }
    for (const auto& trick : clips) {
        if (slidesOnPurpose.contains(trick->Name())) continue;
        for (const char* foot : {"FootL", "FootR"}) {
            // The ankle over the floor at each frame of one stretch on it.
            std::vector<Vec2> stand;
            float since = 0;
            // Closes one stretch on the floor. Distances are taken from the first place and not
            // from frame to frame, so a slow creep adds up: 0.4 cm a frame is too much after three
            // frames.
            const auto judge = [&](float until) {
                if (until - since >= kLeastStand) {
                    float slide = 0;
                    for (const Vec2 at : stand) slide = std::max(slide, glm::distance(at, stand.front()));
                    EXPECT_LE(slide, kSlide) << fmt::format("{}: {} slides {:.1f} cm between {:.2f} s and {:.2f} s",
                                                            trick->Name(), foot, slide * 100, since, until);
                }
                // Short stretches are dropped as well, so that the next one starts empty.
                stand.clear();
            };
            // Time comes from a whole frame number, so no rounding builds up, and the half frame
            // of slack keeps the last frame from being lost to it.
            for (int frame = 0; frame * kFrame <= trick->Length() + kFrame / 2; ++frame) {
                const float time = frame * kFrame;
                animator.Sample(trick, time);
                const Vec3 at = At(foot);
                if (at.y > kOnTheFloor) {
                    if (!stand.empty()) judge(time);
                    continue;
                }
                if (stand.empty()) since = time;
                // Only the place on the floor is kept; a change of height is no slide.
                stand.emplace_back(at.x, at.z);
            }
            // A foot still down at the end has no lifting frame to close its stretch.
            if (!stand.empty()) judge(trick->Length());
        }
    }
}

TEST_F(PerformerTest, TheGraphAlwaysFindsItsWayBack) {
    const auto graph = std::make_shared<OverrideGraph>(animator.Graph(), "Performer");
    animator.SetGraph(graph);
    std::vector<ClipOverride> overrides = graph->Overrides();
    for (ClipOverride& pair : overrides) {
        // The graph's trick states hold placeholder clips; without a replacement there would be no
        // real trick to wait for.
        if (pair.base->Name() == "Empty trick B") pair.replacement = Assets::Load<AnimationClip>("tricks/backflip");
    }
    graph->ApplyOverrides(overrides);
    // Sets the trigger, lets the graph run for the given seconds and tells where it has got to.
    const auto stateAfter = [&](const char* trigger, float seconds) {
        animator.SetTrigger(trigger);
        Wait(seconds);
        return animator.StateName();
    };

    EXPECT_EQ(stateAfter("GoToKickoff", 3), "Kickoff");
    animator.SetBool("OnTrickB", true);
    animator.SetBool("ExecutingTricks", true);
    EXPECT_EQ(stateAfter("DoTrick", 1.2f), "TrickB");
    // Cleared 1.2 seconds in, while the trick is still playing. After 1.5 it is still on, and by
    // 1.8 the graph is back at the kickoff.
    animator.SetBool("ExecutingTricks", false);
    Wait(0.3f);
    EXPECT_EQ(animator.StateName(), "TrickB") << "the last trick plays to its end";
    Wait(0.3f);
    EXPECT_EQ(animator.StateName(), "Kickoff");
    EXPECT_EQ(stateAfter("GoToIdle", 1), "Idle");

    EXPECT_EQ(stateAfter("GoToLose", 3.25f), "Lose");
    // Setting the trigger again does not hold the graph in Lose, which leads back to Idle by
    // itself. Win, by contrast, is still on after 30 seconds.
    EXPECT_EQ(stateAfter("GoToLose", 8), "Idle");
    EXPECT_EQ(stateAfter("GoToWin", 30), "Win");
}

}  // namespace
