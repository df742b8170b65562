/*
 * Sends presses, moves and releases at screen points and checks which object is hit and which
 * events follow. Handlers write words into a diary, and reading it also empties it, so each
 * expectation covers only what happened since the last one. Events climb from the object that was
 * hit to an ancestor that handles them, which is why pressing an icon works its button. A gesture
 * stays tied to the objects it began with, even if they disappear on the way.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/BoxCollider2D.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

using namespace test;

constexpr Vec2 kCentre{960, 540};

class PointerTest : public UiTest {
protected:
    // An empty name means that nothing was hit.
    static std::string HitAt(Vec2 fromCentre) {
        const Object* hit = EventSystem::ObjectAt(kCentre + fromCentre);
        return hit ? hit->Name() : "";
    }

    /// A button with an icon, on a panel that takes drags once `NoteDrags` has been called.
    void ShowButton() {
        // The icon lies in front at the centre, so presses there have to climb to the button and
        // drags further on to the panel, which has no image of its own.
        Show(R"(<Object name="Panel"><CanvasGroup/><EventTrigger/>
                  <Object name="Button" size="200"><Image/><Button/><EventTrigger/>
                    <Object name="Icon" size="50"><Image/></Object>
                  </Object>
                </Object>)");
        Note(On<Button>("Button").onClick, "click");
        Note(On<EventTrigger>("Button").onPointerDown, "down");
        Note(On<EventTrigger>("Button").onPointerUp, "up");
    }
    void NoteDrags() {
        auto& panel = On<EventTrigger>("Panel");
        Note(panel.onInitializePotentialDrag, "potential");
        Note(panel.onBeginDrag, "begin");
        Note(panel.onDrag, "drag");
        Note(panel.onEndDrag, "end");
    }
};

TEST_F(PointerTest, HitsTheFrontmostTarget) {
    // A square of 100 includes 49 but not its right edge at 50. Padding of 20 on the right moves
    // that edge to 70 and leaves the left side alone. Turned by 45 degrees, the square reaches
    // about 70.7 along the axis but only 50 along the diagonal, so (65, 0) hits and (45, 45)
    // misses. Invisible images still take hits, and a sorting order counts only once the canvas
    // overrides sorting.
    const struct {
        const char* front;
        Vec2 point;
        const char* hit;
    } cases[]{
        {R"(size="100"><Image color="#00000000"/>)", {49, 0}, "Front"},
        {R"(size="100"><Image/>)", {50, 0}, "Back"},
        {R"(size="100"><Image raycastPadding="0 0 20 0"/>)", {69, 0}, "Front"},
        {R"(size="100"><Image raycastPadding="0 0 20 0"/>)", {-55, 0}, "Back"},
        {R"(size="100"><Image raycastTarget="false"/>)", {0, 0}, "Back"},
        {R"(size="100"><Image enabled="false"/>)", {0, 0}, "Back"},
        {R"(size="100" active="false"><Image/>)", {0, 0}, "Back"},
        {R"(size="100" scale="0"><Image/>)", {0, 0}, "Back"},
        {R"(size="100" rotation="0 0 45"><Image/>)", {45, 45}, "Back"},
        {R"(size="100" rotation="0 0 45"><Image/>)", {65, 0}, "Front"},
        {R"(size="100" pivot="0 0.5" scale="-1 1"><Image/>)", {-90, 0}, "Front"},
        {R"(size="100"><Image/><CanvasGroup alpha="0"/>)", {0, 0}, "Front"},
        {R"(size="100"><Image/><CanvasGroup blocksRaycasts="false"/>)", {0, 0}, "Back"},
        {R"(size="100"><Canvas enabled="false"/><Image/>)", {0, 0}, "Back"},
        {R"(size="100"><Canvas sortingOrder="-1"/><Image/>)", {0, 0}, "Front"},
        {R"(size="100"><Canvas sortingOrder="-1" overrideSorting="true"/><Image/>)", {0, 0}, "Back"},
        {R"(><GraphicRaycaster enabled="false"/><Object size="9"><GraphicRaycaster/><Image/></Object>)",
         {0, 0},
         "Back"},
        {R"(size="100"><Clip/><Object name="In" size="300"><Image/></Object>)", {40, 0}, "In"},
        {R"(size="100"><Clip/><Object name="In" size="300"><Image/></Object>)", {60, 0}, "Back"},
    };
    for (const auto& [front, point, hit] : cases) {
        Show(fmt::format(R"(<Object name="Back" size="400"><Image/></Object><Object name="Front" {}</Object>)", front));
        EXPECT_EQ(HitAt(point), hit) << front;
    }
}

TEST_F(PointerTest, RootCanvasesSortByOrderThenByPlace) {
    LoadScene(R"(<Object name="A"><Canvas/><GraphicRaycaster/><Image/></Object>
                 <Object name="B"><Canvas/><GraphicRaycaster/><Image/></Object>
                 <Object name="Untouchable"><Canvas sortingOrder="9"/><Image/></Object>)");
    // Switching A off and on must not bring it to the front: between equal orders the later place
    // in the scene wins.
    Find("A").SetActive(false);
    Find("A").SetActive(true);
    EXPECT_EQ(HitAt({}), "B");
    On<Canvas>("A").sortingOrder = 1;
    EXPECT_EQ(HitAt({}), "A");
}

TEST_F(PointerTest, ACanvasAddedAtRunTimeLiftsItsObjectOutUntilItIsRemoved) {
    Show(R"(<Object size="10"><Clip/><Object name="Card" size="100"><Image/></Object></Object>
            <Object name="Veil" anchor="0 0 1 1"><Image/></Object>)");
    auto& canvas = Find("Card").Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = 1;
    Step();
    // The clip reaches only 5 units from the centre, so this hit shows that the new canvas has
    // lifted the card out of it as well as above the veil.
    EXPECT_EQ(HitAt({40, 0}), "Card");
    EXPECT_EQ(HitAt({60, 0}), "Veil");
    canvas.DestroyComponentNow();
    EXPECT_EQ(HitAt({}), "Veil");
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheSameButton) {
    ShowButton();
    Note(On<Button>("Button").onTap, "tap");
    // The pointer travels 90 units but stays on the button. No handler for drags is attached yet,
    // so the distance does not spoil the click.
    Drag(kCentre, kCentre + Vec2(90, 0));
    EXPECT_EQ(Noted(), (Diary{"down", "up", "tap", "click"}));
    EXPECT_EQ(EventSystem::Selected(), &Find("Button"));

    Drag(kCentre, {10, 10});
    EXPECT_EQ(Noted(), (Diary{"down", "up"}));
    Drag({10, 10}, kCentre);
    // A press that begins elsewhere gives the button nothing on release, and it clears the
    // selection.
    EXPECT_EQ(Noted(), Diary{});
    EXPECT_EQ(EventSystem::Selected(), nullptr);

    Input::SendTouch({1, kCentre, TouchPhase::Began});
    Step();
    // A cancelled touch ends with an up, so that handlers can let go, but without a click.
    Input::CancelTouches();
    Step(2);
    EXPECT_EQ(Noted(), (Diary{"down", "up"}));
}

TEST_F(PointerTest, ADragCancelsTheClickButTheReleaseStillComesLast) {
    ShowButton();
    NoteDrags();
    // Moving by exactly the threshold is still a click; a drag needs more.
    Drag(kCentre, kCentre + Vec2(EventSystem::kDragThreshold, 0), 1);
    EXPECT_EQ(Noted(), (Diary{"down", "potential", "up", "click"}));

    Press(kCentre);
    MoveTo(kCentre + Vec2(21, 0));
    Step(3);
    MoveTo(kCentre);
    Release();
    // Drag is noted once per move, not for the three frames in which the pointer rests. Back on
    // the button, the release still gives no click, and the up comes before the end.
    EXPECT_EQ(Noted(), (Diary{"down", "potential", "begin", "drag", "drag", "up", "end"}));
}

TEST_F(PointerTest, ALockedButtonSwallowsTheClick) {
    Show(R"(<Object name="Behind" size="400"><Image/><Button/><CanvasGroup/>
              <Object name="Button" size="100"><Image/>
                <Button interactable="false"><onClick><Call operation="Object.SetActive" value="false"/></onClick></Button>
              </Object>
            </Object>)");
    Note(On<Button>("Behind").onClick, "behind");
    Tap(kCentre);
    // The inner button is locked, and the press must not fall through to the button around it.
    EXPECT_EQ(EventSystem::PressTarget(&Find("Button")), nullptr);

    On<Button>("Button").interactable = true;
    // A group locks the buttons inside it even if they are interactable themselves. Clicking would
    // hide the button, so finding it active proves that nothing was called.
    On<CanvasGroup>("Behind").interactable = false;
    Tap(kCentre);
    ASSERT_TRUE(Find("Button").IsActive());

    On<CanvasGroup>("Behind").interactable = true;
    EXPECT_EQ(EventSystem::PressTarget(&Find("Button")), &Find("Button"));
    Tap(kCentre);
    EXPECT_FALSE(Find("Button").IsActive());
    EXPECT_EQ(Noted(), Diary{});
}

TEST_F(PointerTest, AGestureOutlivesItsTargets) {
    // Each mishap strikes between press and release: the panel is destroyed, is switched off for
    // one frame, or gives way to a new scene with the same names. The rest of the gesture must
    // stay silent, even for a new button under the pointer.
    const std::function<void()> mishaps[]{
        [] { Find("Panel").DestroyNow(); },
        [] {
            Find("Panel").SetActive(false);
            Step();
            Find("Panel").SetActive(true);
        },
        [this] { ShowButton(); },
    };
    for (const auto& mishap : mishaps) {
        ShowButton();
        NoteDrags();
        Press(kCentre);
        mishap();
        MoveTo(kCentre + Vec2(50, 0), 3);
        Release();
        EXPECT_EQ(Noted(), (Diary{"down", "potential"}));
    }

    ShowButton();
    // Added after the handler that notes the up, so that note is still made. The click due next
    // has lost its button and must be dropped.
    On<EventTrigger>("Button").onPointerUp.Add(this, [] { Find("Screen").DestroyNow(); });
    Tap(kCentre);
    EXPECT_EQ(Noted(), (Diary{"down", "up"}));
}

TEST_F(PointerTest, APointCastFindsTheColliderDrawnLast) {
    // A covers x from -50 to 50. The quarter turn swings B's offset to the left, so B covers -190
    // to 10. They overlap at 0, where B wins as the later sibling. The image over the whole screen
    // has no collider and does not count.
    Show(R"(<Object name="Hand">
              <Object name="A"><BoxCollider2D size="100 200"/></Object>
              <Object name="B" rotation="0 0 90"><BoxCollider2D size="100 200" offset="0 90"/></Object>
            </Object>
            <Object anchor="0 0 1 1"><Image/></Object>)");
    const auto cast = [](Vec2 fromCentre) {
        const BoxCollider2D* hit = BoxCollider2D::PointCast(kCentre + fromCentre);
        return hit ? hit->Owner().Name() : "";
    };
    EXPECT_EQ(cast({0, 0}), "B");
    EXPECT_EQ(cast({-180, 0}), "B");
    EXPECT_EQ(cast({30, 0}), "A");
    EXPECT_EQ(cast({60, 0}), "");

    Find("B").SetSiblingIndex(0);
    EXPECT_EQ(cast({0, 0}), "A");
    Find("A").SetActive(false);
    EXPECT_EQ(cast({0, 0}), "B");
}

TEST_F(PointerTest, TheSystemsObjectOutlastsScenes) {
    // Held by reference across two scene changes, to show that it is still the same object and not
    // a successor.
    const Ref<Object> object = EventSystem::CurrentObject();
    Show("");
    Show("");
    EXPECT_EQ(object.Get(), &EventSystem::CurrentObject());
    // The scene's own root is the one object listed; the event system's is kept out of the count.
    EXPECT_EQ(Scenes::TopObjects().size(), 1u);
}

}  // namespace
}  // namespace engine
