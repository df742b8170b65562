/*
 * Draws scenes into an offscreen window and reads back pixels, along with the draw calls and
 * triangles spent on them. Points are given in canvas units from the centre of the screen, and
 * reading one draws a fresh frame first, so the statistics read afterwards belong to that frame.
 * Some tests also change an object, draw again and compare the two results, to show that savings
 * in memory or triangles leave the picture as it was.
 */
#include <algorithm>

#include "engine/data/Assets.h"
#include "engine/graphics/RenderStats.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Window.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/drawing/Overlay.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

using namespace test;

constexpr Vec2 kCentre{960, 540};
constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

class PaintingTest : public UiTest {
protected:
    // The window is a quarter of the 1920 by 1080 canvas each way, so one pixel spans four units.
    // Keep probes a few units away from an edge.
    static Rgba At(Vec2 fromCentre) {
        Renderer::Draw();
        const Pixels pixel = (kCentre + fromCentre) / 4.0f;
        return Renderer::Capture().At(pixel.x, pixel.y);
    }

private:
    // Must exist before anything is drawn, as it gives the renderer its target.
    Window _window{{.width = 480, .height = 270, .offscreen = true}};
};

// The sprite is 32 by 16: red and green above, blue and clear below.
TEST_F(PaintingTest, ImagesShowWhatTheirFieldsSay) {
    struct Probe {
        Vec2 point;
        Rgba color;
    };
    const struct {
        // Continues a tag that already sets the size to 400: what stands before the first closing
        // bracket is attributes, the rest is content.
        const char* object;
        // Probes lie on both sides of an edge. A quarter fill ends at x = -100, between -110 and
        // -90. Clockwise, 0.625 is 225 degrees from the top: (-80, -100) lies at about 219 and is
        // filled, (-100, -80) at about 231 is not. Nested groups multiply: 0.5 * 0.8 * 255 is 102.
        // A covering picture is cropped around the pivot, so with a pivot of 0 its left half fills
        // the square.
        std::vector<Probe> probes;
    } cases[]{
        {R"(><Image sprite="pictures/quarters" aspect="Fit"/>)",
         {{{-100, 50}, kRed}, {{100, 50}, kGreen}, {{-100, -50}, kBlue}, {{-100, 110}, kBlack}}},
        {R"(pivot="0 0.5"><Image sprite="pictures/quarters" aspect="Cover"/>)",
         {{{20, 190}, kRed}, {{350, -190}, kBlue}, {{450, 100}, kBlack}}},
        {R"(scale="-1 1"><Image sprite="pictures/quarters"/>)", {{{100, 100}, kRed}}},
        {R"(rotation="0 0 90"><Image sprite="pictures/quarters"/>)", {{{-100, -100}, kRed}}},
        {R"(><Image sprite="pictures/quarters" borderScale="20" drawCenter="false"/>)",
         {{{-190, 100}, kRed}, {{-170, 100}, kBlack}, {{-100, 130}, kRed}, {{150, 100}, kGreen}, {{130, 100}, kBlack}}},
        {R"(><Image fillAmount="0.25"/>)", {{{-110, 0}, kWhite}, {{-90, 0}, kBlack}}},
        {R"(><Image fillAmount="0.25" fill="Downwards"/>)", {{{0, 110}, kWhite}, {{0, 90}, kBlack}}},
        {R"(><Image fillAmount="0.625" fill="Clockwise"/>)",
         {{{190, 190}, kWhite}, {{-80, -100}, kWhite}, {{-100, -80}, kBlack}, {{-10, 100}, kBlack}}},
        {R"(><Image fillAmount="0.125" fill="Anticlockwise"/>)",
         {{{-80, 100}, kWhite}, {{-100, 80}, kBlack}, {{10, 100}, kBlack}, {{80, -100}, kBlack}}},
        {R"(><CanvasGroup alpha="0.5"/><Object size="99"><CanvasGroup alpha="0.8"/><Image/></Object>)",
         {{{0, 0}, {102, 102, 102, 255}}}},
        {R"(><CanvasGroup tint="#808080"/><Object size="99"><CanvasGroup tint="#FF8000"/><Image/></Object>)",
         {{{0, 0}, {128, 64, 0, 255}}}},
        {R"(><CanvasGroup greyscale="true"/><Image color="#00FF00"/>)", {{{0, 0}, {150, 150, 150, 255}}}},
        {R"(><Clip/><Object size="999" rotation="0 0 45"><Image sprite="pictures/quarters"/></Object>)",
         {{{-190, 0}, kRed}, {{-210, 0}, kBlack}, {{0, 190}, kGreen}, {{0, 210}, kBlack}}},
        {R"(><Canvas overrideSorting="true" sortingOrder="1"/><Image color="#FF0000"/>
              <Object size="600"><Canvas overrideSorting="true"/><Image/></Object>)",
         {{{0, 0}, kRed}, {{250, 0}, kWhite}}},
    };
    for (const auto& [object, probes] : cases) {
        Show(fmt::format(R"(<Object size="400" {}</Object>)", object));
        for (const auto& [point, color] : probes) {
            EXPECT_EQ(At(point), color) << object << " at " << point.x << ' ' << point.y;
        }
    }
}

TEST_F(PaintingTest, ShapesShareDrawCallsUnlessThatWouldChangeThePicture) {
    const std::string card = R"(<Object><Image color="#FF0000"/>
                                  <Object size="60"><Image color="#00FF00" material="graphics/additive"/></Object>
                                  <Object size="20"><Image color="#0000FF"/></Object>
                                </Object>)";
    std::string cards;
    // Five cards of 100 fit across 520 with gaps of 4. The clip shows only the first three rows of
    // the twelve.
    for (int i = 0; i < 60; ++i) cards += card;
    Show(R"(<Object size="520 300"><Clip/><GridLayout spacing="4" align="0.5 1"/>)" + cards + "</Object>");

    // The fourth card is centred at x = 104. Outwards from there come the blue square, the
    // additive green over red, which makes yellow, and then plain red.
    EXPECT_EQ(At({104, 100}), kBlue);
    EXPECT_EQ(At({124, 100}), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(At({144, 100}), kRed);
    // Cards don't overlap, so equal layers of different cards can be drawn together: one call each
    // for red, additive and blue. Within a card that order must hold. The 15 visible cards have
    // three quads each, and clipped ones cost no triangles.
    EXPECT_EQ(RenderStats::Frame().drawCalls, 3);
    EXPECT_EQ(RenderStats::Frame().triangles, 15 * 3 * 2);
}

TEST_F(PaintingTest, ALargePanelHasTheSameMiddleAsASmallOne) {
    for (const char* sprite : {"panel", "glass"}) {
        Show(fmt::format(R"(<Object size="9999"><Image color="#00C0FF"/></Object>
                            <Object size="150" position="-700 0"><Image sprite="sprites/panels/{0}" color="#FF8040C0"/></Object>
                            <Object size="900"><Image sprite="sprites/panels/{0}" color="#FF8040C0"/></Object>)",
                         sprite));
        const Rgba small = At({-700, 0}), large = At({0, 0});
        // Outside the large panel only the backdrop shows. Without this check, two panels that
        // failed to draw would pass as alike.
        EXPECT_NE(large, At({700, 0}));
        EXPECT_LE(glm::distance(Vec3(small.r, small.g, small.b), Vec3(large.r, large.g, large.b)), 2) << sprite;
    }
}

// Drawn small, a picture is sampled from its halvings alone, and that is all it keeps. Drawn larger, even beside a
// small copy in the same frame, it is read again finer, and what was drawn before looks just the same.
TEST_F(PaintingTest, APictureDrawnSmallKeepsOnlyTheDetailThatShows) {
    const struct {
        const char* name;
        const char* turn;
    } cases[]{{"cards/toe-taps", "0"},
              {"backdrops/venues/street-skyline", "0"},
              {"sprites/icons/ball", "0"},
              {"sprites/icons/ball", "30"},
              {"sprites/panels/panel", "0"}};
    for (const auto& [name, turn] : cases) {
        const auto sprite = Assets::Load<Sprite>(name);
        // Twice the sprite's size in canvas units is half of it in window pixels, small enough to
        // do without the full detail.
        const Vec2 size = 2.0f * sprite->Size();
        Show(fmt::format(R"(<Object name="Small" size="{0} {1}" position="-600 0"><Image sprite="{2}"/></Object>
                            <Object name="Large" size="{0} {1}" position="300 0" rotation="0 0 {3}">
                              <Image sprite="{2}"/>
                            </Object>)",
                         size.x, size.y, name, turn));
        // Looks the region up anew on each call, because drawing larger may replace it, and turns
        // its share of the texture into texels.
        const auto held = [&] {
            const TextureRegion& region = sprite->Region(Sprite::kCoarsestLevel);
            return region.uv.Size() * Vec2(region.texture->Size());
        };
        Renderer::Draw();
        const Bitmap before = Renderer::Capture();
        const Vec2 small = held();

        Find("Large").scale = Vec3(8);
        Renderer::Draw();
        EXPECT_GT(held().x, small.x) << name;

        // The finer texels may still be held at this point, yet the frame must match the first one
        // pixel for pixel.
        Find("Large").scale = Vec3(1);
        Renderer::Draw();
        const Bitmap after = Renderer::Capture();
        EXPECT_TRUE(std::equal(before.Data(), before.Data() + before.Size().x * before.Size().y, after.Data())) << name;
    }
}

TEST_F(PaintingTest, OnlyAnOpaqueImageOverTheWholeScreenSparesWhatIsBehindIt) {
    // A cover fails to hide as soon as something could show through or past it: stripes beside a
    // fitted picture, the clear quarter of a sprite, blending, or a shift of 4 units, which is a
    // single pixel.
    const struct {
        const char* cover;
        bool hides;
    } cases[]{
        {R"(size="1920 1080"><Image/>)", true},
        {R"(size="1920 1080"><Image sprite="backdrops/pattern" aspect="Cover"/>)", true},
        {R"(size="1920 1080"><Image sprite="backdrops/pattern" aspect="Fit"/>)", false},
        {R"(size="1920 1080"><Image sprite="pictures/quarters"/>)", false},
        {R"(size="1920 1080"><Image alpha="0.9"/>)", false},
        {R"(size="1920 1080"><Image fillAmount="0.9"/>)", false},
        {R"(size="1920 1080"><Image material="graphics/additive"/>)", false},
        {R"(size="1920 1080"><CanvasGroup alpha="0.9"/><Image/>)", false},
        {R"(size="1920 1080" rotation="0 0 10"><Image/>)", false},
        {R"(size="1920 1080" position="0 4"><Image/>)", false},
        {R"(size="1900 1080"><Clip/><Object size="9999"><Image/></Object>)", false},
    };
    for (const auto& [cover, hides] : cases) {
        Show(fmt::format(
            R"(<Object name="World"><Camera/><Object position="0 0 5"><SpriteRenderer sprite="pictures/quarters"/></Object></Object>
                            <Object name="Behind" size="99"><Image/></Object>
                            <Object {}</Object>
                            <Object size="99"><Image color="#0000FF"/></Object>)",
            cover));
        EXPECT_EQ(At({0, 0}), kBlue) << cover;
        // Must follow the probe, which drew the frame being counted. The sprite in the world and
        // the square behind have two triangles each, so switching both off saves 4 if they were
        // drawn and 0 if they were already left out.
        const int all = RenderStats::Frame().triangles;
        Find("World").SetActive(false);
        Find("Behind").SetActive(false);
        Renderer::Draw();
        EXPECT_EQ(all - RenderStats::Frame().triangles, hides ? 0 : 4) << cover;
    }
}

TEST_F(PaintingTest, AButtonSquashesAndSpringsBackWhilePausedAndGreysWhenLocked) {
    Show(R"(<Object name="Button" size="400" pivot="0" position="-200 -200">
              <Button pressedScale="0.5" pressedTint="#FFFFFF"/>
              <Object anchor="0 0 1 1"><Image color="#FF0000"/></Object>
            </Object>)");
    Note(On<Button>("Button").onClick, "click");
    Time::SetScale(0);
    // Close to the right edge, so the shrunken button no longer reaches the pointer. The release
    // must click all the same.
    Press(kCentre + Vec2(150, 0));
    // Half size about the middle spans -100 to 100. Shrinking about the pivot, the lower left
    // corner, would leave this point black.
    EXPECT_EQ(At({90, 0}), kRed);
    EXPECT_EQ(At({110, 0}), kBlack);
    Release();
    EXPECT_EQ(Noted(), Diary{"click"});
    Wait(0.1f);
    // The spring overshoots the full half width of 200 before it settles, and does so with the
    // time scale at 0.
    EXPECT_EQ(At({220, 0}), kRed);
    Wait(0.3f);
    EXPECT_EQ(At({205, 0}), kBlack);

    Press(kCentre);
    MoveTo({10, 10});
    Wait(0.4f);
    // Leaving the button while still holding it must let it return to full size.
    EXPECT_EQ(At({195, 0}), kRed);
    Release();

    On<Button>("Button").interactable = false;
    Press(kCentre);
    // Near the edge again: colour here shows that a locked button does not squash, and equal
    // channels show that it is grey.
    const Rgba grey = At({195, 0});
    EXPECT_TRUE(grey.r > 0 && grey.r == grey.g && grey.g == grey.b);
}

TEST_F(PaintingTest, AnOverlayCoversEveryCanvasForOneFrame) {
    Show(R"(<Object size="400"><Canvas overrideSorting="true" sortingOrder="9999"/><Image/></Object>)");
    Overlay::Pass.Add(this, [] { Overlay::Fill({0, 0, 1, 1}); });
    Step();
    EXPECT_EQ(At({0, 0}), kBlue);
    // A point in the outermost pixels, to show that the fill reaches the corner.
    EXPECT_EQ(At({-955, 535}), kBlue);
    Overlay::Pass.RemoveAll();
    Step();
    EXPECT_EQ(At({0, 0}), kWhite);
}

}  // namespace
}  // namespace engine
