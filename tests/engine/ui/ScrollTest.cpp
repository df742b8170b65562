/*
 * Plays drags, flings, wheel turns and forwarded events on a view of a long list, then checks
 * where the list came to rest. SetUp loads the scene anew for each test. The expected numbers
 * follow from one range: 2400 of content less 400 of view leaves 2000 to scroll. Waits are part of
 * the checks, since coasting and springing back go on after the release.
 */
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/events/EventTrigger.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

using namespace test;

constexpr Vec2 kCentre{960, 540};

/// A view 400 high onto a list 2400 high.
class ScrollTest : public UiTest {
protected:
    void SetUp() override {
        Show(R"(<Object name="View" size="400"><Image/><Clip/><ScrollRect content="List"/>
                  <Object name="List" anchor="0 1 1 1" pivot="0.5 1"><ColumnLayout fit="Height" stretch="true"/>
                    <Object name="Item" size="2400"><Image/><EventTrigger/></Object>
                  </Object>
                </Object>)");
    }
    static ScrollRect& Scroll() { return On<ScrollRect>("View"); }
    // 0 at the start of the list, growing as the content moves up, and negative when it is pulled
    // down past its start.
    static float Scrolled() { return Find("List").position.y; }
};

TEST_F(ScrollTest, FollowsTheFingerAndStaysWhereItRested) {
    Vec2 reported{-1};
    Scroll().onValueChanged.Add(this, [&](Vec2 position) { reported = position; });
    Find("View").scale = Vec3(0.5f);
    Press(kCentre);
    // At half scale, 250 pixels are 500 units of the list. The 70 sideways must leave no trace.
    MoveTo(kCentre + Vec2(70, 250), 5);
    // Held still before the release, so that no speed is left to coast on.
    Wait(0.5f);
    Release();
    Wait(1);
    EXPECT_EQ(Find("List").AnchoredPosition(), Vec2(0, 500));
    // The top counts as 1, so 500 of 2000 gives 1 - 0.25 = 0.75.
    EXPECT_EQ(reported, Vec2(0, 0.75f));

    Note(Scroll().onValueChanged, "moved");
    Step(5);
    EXPECT_EQ(Noted(), Diary{});
}

TEST_F(ScrollTest, AFlingCoastsWhileTheGameIsPausedAndAPressStopsIt) {
    Time::SetScale(0);
    Drag(kCentre, kCentre + Vec2(0, 200));
    Wait(0.2f);
    const float caught = Scrolled();
    // The finger covered 200, so the rest must come from coasting while game time stands still.
    EXPECT_GT(caught, 300);
    Tap(kCentre);
    Wait(1);
    EXPECT_EQ(Scrolled(), caught);

    Drag(kCentre, kCentre + Vec2(0, 500), 3);
    Wait(3);
    EXPECT_EQ(Scrolled(), 2000);
}

TEST_F(ScrollTest, AnEndGivesAndSpringsBackUnlessItIsClamped) {
    Press(kCentre);
    MoveTo(kCentre - Vec2(0, 400), 5);
    EXPECT_EQ(Scrolled(), -100);
    Wait(0.5f);
    Release();
    Wait(1);
    EXPECT_EQ(Scrolled(), 0);

    Scroll().ends = ScrollRect::Ends::Clamped;
    Drag(kCentre, kCentre - Vec2(0, 400));
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollTest, TheWheelMovesItWithinItsEndsAndADisabledOneStaysPut) {
    const auto turn = [](float notches) {
        Input::MoveMouse(kCentre);
        Input::TurnWheel({0, notches});
        Step();
        return Scrolled();
    };
    EXPECT_EQ(turn(-2), 240);
    // Five notches up would lead from 240 to -360, but the wheel stops at the end.
    EXPECT_EQ(turn(5), 0);

    Press(kCentre);
    MoveTo(kCentre + Vec2(0, 50));
    Scroll().SetEnabled(false);
    MoveTo(kCentre + Vec2(0, 150));
    Scroll().SetEnabled(true);
    // The drag stood at 50 when the control was disabled, and enabling it again must not take the
    // drag up.
    MoveTo(kCentre + Vec2(0, 190));
    Release();
    Wait(1);
    EXPECT_EQ(Scrolled(), 50);
}

TEST_F(ScrollTest, ANormalisedPositionCountsContentThatHasJustChanged) {
    Object::Create("More", &Find("List")).size = Vec2(600);
    Scroll().SetVerticalNormalizedPosition(0);
    // 2400 + 600 - 400, with no step after the new child was added.
    EXPECT_EQ(Scrolled(), 2600);

    Find("Item").Destroy();
    Find("More").size = Vec2(100);
    Wait(2);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(Scroll().NormalizedPosition(), Vec2(0, 1));
}

TEST_F(ScrollTest, AForwardedDragEndsEvenWhenItsSourceIsGone) {
    auto& trigger = On<EventTrigger>("Item");
    trigger.onBeginDrag.Add(&Scroll(), &ScrollRect::OnBeginDrag);
    trigger.onDrag.Add(&Scroll(), &ScrollRect::OnDrag);
    trigger.onEndDrag.Add(&Scroll(), &ScrollRect::OnEndDrag);
    Press(kCentre);
    MoveTo(kCentre - Vec2(0, 400), 5);
    EXPECT_EQ(Scrolled(), -100);

    // The list is still pulled 100 past its end here, and its way back to 0 shows that the drag
    // ended without its source.
    Find("Item").Destroy();
    Step();
    Release();
    Wait(2);
    EXPECT_EQ(Scrolled(), 0);
}

}  // namespace
}  // namespace engine
