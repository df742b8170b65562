/*
 * Renders small scenes into an offscreen window and compares single pixels with exact colours.
 * Show() loads the objects in front of a fixed camera and ends in Redraw(), which draws and
 * captures a frame; At() then looks up the pixel for a world point. After a change to a loaded
 * scene or to the settings, Redraw() has to run before At(), or the old frame is read.
 */
#include "engine/data/Assets.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/RenderStats.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/effects/Switch.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
// The colour of an outline where the mesh names none.
constexpr Rgba kInk{23, 18, 43, 255};

class DrawingTest : public test::EngineTest {
protected:
    void Show(const std::string& objects) {
        // The camera looks along +z from z = -10, so a smaller z is nearer to it. White marks what
        // nothing covers, and objects outside the Default layer are not seen.
        LoadScene(R"(<Object name="Eye" position="0 0 -10"><Camera background="#FFFFFF" layers="Default"/></Object>)" +
                  objects);
        Redraw();
    }
    void Redraw() {
        Renderer::Draw();
        _frame = Renderer::Capture();
    }
    Rgba At(Vec3 point) const {
        // The viewport point is a fraction of the picture, so multiplying by the frame's size
        // gives the pixel whatever size was captured.
        const Pixels pixel = Vec2(Camera::Main()->WorldToViewportPoint(point)) * Vec2(_frame.Size());
        return _frame.At(pixel.x, pixel.y);
    }

private:
    Window _window{{.width = 640, .height = 400, .offscreen = true}};
    Bitmap _frame;
};

TEST_F(DrawingTest, SolidsHaveTwoTonesAndInkAndShareTheirDrawCalls) {
    Show(R"(<Object><MeshRenderer><mesh><Mesh color="#FF0000" outline="0.2">
              <Sphere radius="1" segments="32"/><Sphere position="3 0 0"/><Sphere position="0 0 3" color="#00FF00"/>
            </Mesh></mesh></MeshRenderer></Object>
            <Object position="-3 0 0" scale="-1 1 1">
              <MeshRenderer><mesh><Mesh><Box color="#0000FF" outline="0.2" shaded="false"/></Mesh></mesh></MeshRenderer>
            </Object>)");
    // The green sphere lies 3 behind this one and must stay hidden.
    EXPECT_EQ(At({0, 0, 0}), kRed);
    EXPECT_EQ(At({-0.65f, -0.55f, 0}), (Rgba{199, 0, 0, 255}));
    // The sphere ends at 1 and its outline of 0.2 at 1.2, so 1.1 is ink and 1.3 is background.
    EXPECT_EQ(At({0, 1.1f, 0}), kInk);
    EXPECT_EQ(At({0, 1.3f, 0}), kWhite);
    EXPECT_EQ(At({-3, 0, 0}), kBlue);
    EXPECT_EQ(At({-3, 0.6f, -0.5f}), kInk);
    // Four shapes in two renderers, with ink around them, take no more than two calls.
    EXPECT_EQ(RenderStats::Frame().drawCalls, 2);
}

TEST_F(DrawingTest, PicturesStandTheRightWayRoundAtAnyRenderScale) {
    // The half turn of the second object brings its picture from x = -3 to 3, and the picture's
    // own half turn cancels that of the object. All three therefore have to look alike, with red
    // at the top left.
    Show(R"(<Object position="-3 0 0"><SpriteRenderer sprite="pictures/quarters" size="2"/></Object>
            <Object rotation="0 180 0"><MeshRenderer><mesh><Mesh shaded="false">
              <Box size="2 2 0.1"><Decal sprite="pictures/quarters" size="2"/></Box>
              <Picture sprite="pictures/quarters" size="2" position="-3 0 0" rotation="0 180 0"/>
            </Mesh></mesh></MeshRenderer></Object>)");
    for (const float scale : {1.0f, 0.5f}) {
        Assets::Load<RenderSettings>("graphics/settings")->renderScale = scale;
        Redraw();
        for (const float x : {-3.0f, 0.0f, 3.0f}) {
            EXPECT_EQ(At({x - 0.5f, 0.5f, 0}), kRed) << x;
            EXPECT_EQ(At({x + 0.5f, 0.5f, 0}), kGreen) << x;
            EXPECT_EQ(At({x - 0.5f, -0.5f, 0}), kBlue) << x;
            EXPECT_EQ(At({x + 0.5f, -0.5f, 0}), kWhite) << x;
        }
    }
}

TEST_F(DrawingTest, OrderLayersAndSwitchedBonesDecideWhatShows) {
    // Both pictures are nearer to the camera than the boxes, but their lower order puts them
    // behind, black behind blue. The box on layer 3 is nearest of all and must not show.
    Show(R"(<Object name="Sign"><Switch/><Object name="Stop"/><Object name="Go"/><Object name="Off"/>
              <MeshRenderer><mesh><Mesh>
                <Box bone="Stop" color="#FF0000" shaded="false"/><Box bone="Go" color="#00FF00" shaded="false"/>
                <Picture position="0 0 -2" color="#0000FF" order="-1"/><Picture position="0 0 -3" color="#000000" order="-2"/>
              </Mesh></mesh></MeshRenderer>
            </Object>
            <Object layer="3" position="0 0 -5"><MeshRenderer><mesh><Mesh><Box/></Mesh></mesh></MeshRenderer></Object>)");
    int shown = 0;
    for (const Rgba expected : {kRed, kGreen, kBlue}) {
        // Index 0 shows the red box's bone and 1 the green one's. At 2 both boxes are gone and the
        // blue picture appears.
        Find("Sign").Require<Switch>().SetShown(shown++);
        Redraw();
        EXPECT_EQ(At({0, 0, 0}), expected) << shown;
    }
}

TEST_F(DrawingTest, MaterialsChangeThePaint) {
    // The sampled quarter is pure green. Grey is its luminance, 0.587 * 255 = 150; adding it to
    // the white background stays white; a red glow of 0.2 adds 51 and leaves green at 255.
    const std::pair<std::string, Rgba> cases[] = {
        {R"(greyscale="true")", {150, 150, 150, 255}},
        {R"(additive="true")", kWhite},
        {R"(_GlowColor="1 0 0 0.2")", {51, 255, 0, 255}},
    };
    for (const auto& [look, expected] : cases) {
        Show(R"(<Object><SpriteRenderer sprite="pictures/quarters" size="2"><material><Material )" + look +
             "/></material></SpriteRenderer></Object>");
        EXPECT_EQ(At({0.5f, 0.5f, 0}), expected) << look;
    }
}

}  // namespace
}  // namespace engine
