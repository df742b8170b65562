/*
 * Starts tweens and steps the frame loop by quarter seconds, then compares the values reached and
 * the callbacks made. A tween has a target or an owner, a duration and optional settings chained
 * onto its start, and it advances only when the loop steps. Quarters are exact in binary, which
 * lets the tests compare floats for equality. The fixture supplies a box to animate and a counter
 * for completions.
 */
#include "engine/tween/Tween.h"

#include "engine/FrameLoop.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/drawing/Image.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

class TweenTest : public test::EngineTest {
protected:
    static void Quarters(int count) {
        for (int i = 0; i < count; ++i) FrameLoop::Step(0.25f);
    }

    Object& box = Object::Create("Box");
    int completions = 0;
};

TEST_F(TweenTest, WaitsItsDelayEasesAndLandsExactly) {
    std::vector<float> values;
    // The delay uses up half a second without reporting. From there the squared ease gives 16 * t
    // * t at each quarter: 0, 1, 4, 9, 16. The -1 marks completion, and the steps left over would
    // reveal a late or repeated call.
    const Tween tween = Tween::Value(this, 0, 16, 1, [&](float value) { values.push_back(value); })
                            .SetEase(Ease::InQuad)
                            .SetDelay(0.5f)
                            .OnComplete(this, [&] { values.push_back(-1); });
    Quarters(9);
    EXPECT_THAT(values, ElementsAre(0, 1, 4, 9, 16, -1));
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, PingPongReturnsToTheStartBeforeItCompletes) {
    std::vector<float> widths;
    // Two round trips of half a second each way take eight steps: up through 2 to 3, back through
    // 2 to 1, and again. Completion must wait for the second return.
    Tween::Scale(box, Vec3(3), 0.5f)
        .SetPingPong(2)
        .OnUpdate(this, [&] { widths.push_back(box.scale.x); })
        .OnComplete(this, [&] { widths.push_back(-1); });
    Quarters(10);
    EXPECT_THAT(widths, ElementsAre(2, 3, 2, 1, 2, 3, 2, 1, -1));
}

TEST_F(TweenTest, EachKindChangesOnlyItsOwnValue) {
    box.position = {1, 2, 3};
    box.SetEulerAngles({0, 0, 170});
    Object& child = Object::Create("Child", &Object::Create("Parent"));
    child.Parent()->position = {10, 0, 0};
    // An inactive object must still be animated.
    box.SetActive(false);

    Tween::MoveAnchoredY(box, 6, 0.5f);
    Tween::Rotate(box, {0, 0, -170}, 0.5f);
    // The curve goes beyond 1, and the size must follow: halfway it is 1.5 times the target, 12 by
    // 6, starting from zero.
    Tween::Size(box, {8, 4}, 0.5f).SetEase(Curve::Parse("0 0, 0.5 1.5, 1 1"));
    // No duration means arrival on the first step. The target is in world space, so under a parent
    // at 10 the local position becomes 10.
    Tween::MoveWorld(child, {20, 0, 0}, 0);
    Tween::Tint(box.Add<Image>(), {0, 1, 1, 1}, 0.5f);
    Tween::Alpha(box.Add<CanvasGroup>(), 0, 1);
    Quarters(1);

    EXPECT_EQ(box.position, Vec3(1, 4, 3));
    // From 170 to -170 the short way leads through 180, not 0. Either sign describes that angle,
    // so it is compared without one.
    EXPECT_NEAR(std::abs(box.EulerAngles().z), 180, 0.01);
    EXPECT_EQ(box.size, Vec2(12, 6));
    EXPECT_EQ(child.position, Vec3(10, 0, 0));
    EXPECT_EQ(box.Get<Image>()->color, (Color{0.5f, 1, 1, 1}));
    EXPECT_EQ(box.Get<CanvasGroup>()->alpha, 0.75f);
}

// One step brings x to 1 and the scale to 2, and the eight paused steps add nothing. After the
// move is cancelled, one more step takes the scale alone to 3.
TEST_F(TweenTest, StandsStillWhilePausedAndNeverCompletesOnceCancelled) {
    const Tween move = Tween::MoveAnchored(box, {4, 0}, 1).OnComplete(this, [&] { ++completions; });
    Tween::Scale(box, Vec3(5), 1).OnComplete(this, [&] { ++completions; });
    Quarters(1);
    Time::SetScale(0);
    Quarters(8);
    Time::SetScale(1);
    move.Cancel();
    Quarters(1);
    Tween::CancelAll();
    Quarters(4);

    EXPECT_EQ(box.position.x, 1);
    EXPECT_EQ(box.scale.x, 3);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CallbacksMayDestroyCancelAndStart) {
    Object& other = Object::Create("Other");
    Object& listener = Object::Create("Listener");
    // Destroying the target in its last update must drop the completion due in the same step, as
    // well as the other tween on the box.
    Tween::Scale(box, Vec3(0), 0.25f).OnUpdate(this, [&] { box.DestroyNow(); }).OnComplete(this, [&] { FAIL(); });
    Tween::MoveAnchored(box, {1, 1}, 1).OnUpdate(this, [&] { FAIL(); });
    // The callback belongs to the listener, not to the target. When the listener goes, only the
    // callback is lost, and the size still reaches 2.
    Tween::Size(other, {2, 2}, 0.25f).OnComplete(&listener, [&] { FAIL(); });
    listener.DestroyNow();
    // Cancelling and starting happen while tweens are being stepped. Fifty new ones make that set
    // grow under the loop, and each must still complete once.
    Tween::Scale(other, Vec3(2), 0.25f).OnComplete(this, [&] {
        Tween::CancelAll();
        for (int i = 0; i < 50; ++i) Tween::Scale(other, Vec3(4), 0.25f).OnComplete(this, [&] { ++completions; });
    });
    // Started after the tween that cancels everything, so it must be gone before its turn in the
    // first step. This relies on tweens being stepped in the order they were started.
    Tween::MoveAnchored(other, {1, 1}, 1).OnUpdate(this, [&] { FAIL(); });
    Quarters(3);

    EXPECT_EQ(other.size, Vec2(2));
    EXPECT_EQ(other.scale, Vec3(4));
    EXPECT_EQ(completions, 50);
}

TEST_F(TweenTest, OneThatThrowsEndsAndTheOthersGoOn) {
    Tween::Value(this, 0, 1, 1, [](float) { throw std::runtime_error("broken"); });
    Tween::Scale(box, Vec3(2), 0.5f);
    Quarters(3);
    // Exactly one error over three steps: a tween that lived on would throw again.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
    EXPECT_EQ(box.scale, Vec3(2));
}
