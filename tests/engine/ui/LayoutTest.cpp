/*
 * Loads small scenes and compares the rectangles that anchors, scaling and layout components give
 * their objects. Rectangles are in canvas units with y upwards, so rows that follow one another
 * have falling coordinates. A scene is laid out as soon as it is loaded; after a later change the
 * tests step a frame or force an update before reading again.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UiTree.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

class LayoutTest : public UiTest {
protected:
    static Rect RectOf(const std::string& path) { return Find(path).WorldRect(); }
};

TEST_F(LayoutTest, ARootCanvasCoversTheScreenFromItsCreationAndADesignShrinksToFit) {
    // The canvas is 1080 units high here, so 1024 by 768 pixels become 1440 by 1080. The 1600 wide
    // design shrinks by 0.9 to 1440 by 810 and is centred, which leaves 135 above and below. The
    // roomy one shrinks by 0.75, so its corner measures 75.
    Screen::SetPixelSize(1024, 768);
    LoadScene(R"(<Object name="Screen"><Canvas/>
                   <Object name="Fixed" size="1600 900"><Canvas/><ScaleToFit/></Object>
                   <Object name="Roomy"><ScaleToFit designSize="1920 1080"/>
                     <Object name="Corner" anchor="1 1" pivot="1" size="100"/>
                   </Object>
                 </Object>)");
    EXPECT_THAT(RectOf("Screen"), Covers(0, 0, 1440, 1080));
    EXPECT_THAT(RectOf("Fixed"), Covers(0, 135, 1440, 945));
    EXPECT_THAT(RectOf("Corner"), Covers(1365, 1005, 1440, 1080));

    // On a wide screen nothing is enlarged: the fixed design keeps 1600 by 900, while the roomy
    // one spreads out and its corner reaches the screen's edge.
    Screen::SetPixelSize(2520, 1080);
    Step();
    EXPECT_THAT(RectOf("Fixed"), Covers(460, 90, 2060, 990));
    EXPECT_THAT(RectOf("Corner"), Covers(2420, 980, 2520, 1080));
}

TEST_F(LayoutTest, GraphicsLieWhereTheirTransformsSay) {
    // Two separate calculations must agree on the leaf. Uneven pivots, a mirrored scale and
    // rotations on both levels are there so that leaving one out of either shows up.
    Show(R"(<Object anchor="0.1 0.2 0.7 0.6" pivot="0.2 0.9" size="-40 30" rotation="0 0 20" scale="-0.5 1.5">
              <Object name="Leaf" anchor="0.3 0 1 0.5" pivot="1 0.25" position="17 -8" size="9 5" rotation="0 50 -70"/>
            </Object>)");
    const Rect expected = RectOf("Leaf");
    EXPECT_THAT(UiTree::PlacementOf(Find("Leaf")).ScreenRect(),
                Covers(expected.min.x, expected.min.y, expected.max.x, expected.max.y));
}

TEST_F(LayoutTest, AGridFillsRowsWithItsActiveChildrenAndGrowsDownwards) {
    // The padding is left, bottom, right, top. Two cells fill the width exactly, 20 + 100 + 10 +
    // 100 + 20, so C begins a second row, and the inactive child takes no cell. The height becomes
    // 15 + 50 + 10 + 50 + 5, or 130.
    Show(R"(<Object name="Grid" anchor="0 1" pivot="0 1" size="250 0">
              <GridLayout cellSize="100 50" spacing="10" padding="20 5 20 15" fit="Height"/>
              <Object name="A"/><Object active="false"/><Object name="B" pivot="0"/><Object name="C"/>
            </Object>)");
    EXPECT_THAT(RectOf("A"), Covers(20, 1015, 120, 1065));
    EXPECT_THAT(RectOf("B"), Covers(130, 1015, 230, 1065));
    EXPECT_THAT(RectOf("C"), Covers(20, 955, 120, 1005));
    EXPECT_THAT(RectOf("Grid"), Covers(0, 950, 250, 1080));

    Find("C").SetSiblingIndex(0);
    // Narrower than a single cell, the grid still gets one column: 15 + 3 * 50 + 2 * 10 + 5 is
    // 190.
    Find("Grid").size.x = 60;
    Canvas::ForceUpdate();
    EXPECT_EQ(RectOf("C").max.y, 1065);
    EXPECT_EQ(RectOf("Grid").Height(), 190);
}

TEST_F(LayoutTest, NestedLinesSettleInOneFrame) {
    // Widths must pass down before heights can pass up: stretched to 300, the grid takes three
    // cells to a row, so four need two rows and a height of 200. With the spacing of 10 and the
    // row of 100 the column reaches 310. The fitted picture is 32 by 16 plus padding, 40 by 20,
    // and the row packs its children towards the right.
    Show(R"(<Object name="Column" anchor="0 0" pivot="0" size="300 0">
              <ColumnLayout spacing="10" stretch="true" fit="Height"/>
              <Object><RowLayout spacing="20" align="1 0" fit="Height"/>
                <Object name="Tall" size="40 100"/>
                <Object name="Fitted"><Image sprite="pictures/quarters"/><ContentFitter padding="8 4"/></Object>
              </Object>
              <Object name="Grid"><GridLayout cellSize="100" fit="Height"/><Object/><Object/><Object/><Object/></Object>
            </Object>)");
    EXPECT_THAT(RectOf("Column"), Covers(0, 0, 300, 310));
    EXPECT_THAT(RectOf("Grid"), Covers(0, 0, 300, 200));
    EXPECT_THAT(RectOf("Tall"), Covers(200, 210, 240, 310));
    EXPECT_THAT(RectOf("Fitted"), Covers(260, 210, 300, 230));
}

}  // namespace
}  // namespace engine
