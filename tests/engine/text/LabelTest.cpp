/*
 * Checks labels first by their layout alone and then by the pixels they produce. Show loads a
 * scene with a blue backdrop and the given objects and steps once, after which a test changes the
 * label and asks again. The drawn tests add an offscreen window, capture the picture and look at
 * its colours, draw calls and atlas pictures.
 */
#include "engine/text/Label.h"

#include <cmath>

#include "engine/graphics/RenderStats.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextStyle.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// In the drawn tests, cream is the fill of the letters, ink their outline and blue the backdrop
// from Show.
constexpr Rgba kCream{255, 246, 229, 255}, kInk{23, 18, 43, 255}, kBlue{0, 0, 255, 255};

class LabelTest : public test::EngineTest {
protected:
    void Show(const std::string& objects) {
        LoadScene("<Object><Canvas/><Image color='#0000FF'/>" + objects + "</Object>");
        Step();
    }
    // Finds the label by its object's name, so the scene must call that object Label.
    static Label& TheLabel() { return Find("Label").Require<Label>(); }
};

TEST_F(LabelTest, FollowsItsTextStyleAndRectangleWithoutAWindow) {
    Show("<Object name='Label' size='200 50'><Label text='Round over'/></Object>");
    Label& label = TheLabel();
    EXPECT_EQ(label.FittedSize(), 40);

    label.SetStyle(TextStyle::Named("title"));
    EXPECT_LT(label.FittedSize(), 40);
    EXPECT_FALSE(label.Overflows());
    EXPECT_FALSE(label.HasMissingGlyph());

    // Shrinking no longer helps with this text, and the last character has no glyph.
    label.SetText("The round is over at last 漢");
    EXPECT_TRUE(label.Overflows());
    EXPECT_TRUE(label.HasMissingGlyph());

    // Height gives the wrapped lines enough room. With wrapping off the text is one line again,
    // and the height is of no use to it.
    label.Owner().size.y = 300;
    EXPECT_FALSE(label.Overflows());
    label.wrap = false;
    EXPECT_TRUE(label.Overflows());
}

// A label given exactly the size it prefers must neither shrink nor overflow, so rounding in the
// measurement must not fall short of the layout. The texts cover an empty label, a single digit, a
// larger size inside the line, and right-to-left script.
TEST_F(LabelTest, FitsTheSizeItAsksForWithoutShrinking) {
    Show("<Object name='Label'><Label style='text/title' size='47'/></Object>");
    Label& label = TheLabel();
    for (const char* text : {"", "9", "Your next card gains <size=130%>+5 hype", "تحصل بطاقتك التالية على 5"}) {
        label.SetText(text);
        for (const float widest : {250.0f, 333.3f, 5000.0f}) {
            label.Owner().size = label.PreferredSize(widest);
            EXPECT_LE(label.Owner().size.x, widest);
            EXPECT_EQ(label.FittedSize(), 47) << text << " in " << widest;
            EXPECT_FALSE(label.Overflows());
        }
    }
}

class DrawnLabelTest : public LabelTest {
protected:
    static Bitmap Draw() {
        Step();
        Renderer::Draw();
        return Renderer::Capture();
    }
    /// The colours met on the way up the middle of the picture.
    static std::vector<Rgba> Column(const Bitmap& picture) {
        std::vector<Rgba> colors;
        for (int y = 0; y < picture.Size().y; ++y) {
            const Rgba color = picture.At(picture.Size().x / 2, y);
            if (colors.empty() || colors.back() != color) colors.push_back(color);
        }
        return colors;
    }

    // A member of the derived fixture, so it opens after the engine is set up and closes before
    // the engine is torn down.
    Window _window{{.width = 640, .height = 360, .offscreen = true}};
};

TEST_F(DrawnLabelTest, EdgesAreOnePixelWideAtAnyScaleAndTheTintSparesTheOutline) {
    Show("<Object name='Label' size='300 300'><Label text='I' style='text/body-outlined' size='160'/></Object>");
    for (const float scale : {1.0f, 3.27f}) {
        Find("Label").scale = Vec3(scale);
        // A jump in scale is first shown with an older raster size; these frames let it settle on
        // the exact one before the fifth is judged.
        for (int i = 0; i < 4; ++i) Draw();
        const std::vector<Rgba> colors = Column(Draw());
        // Counts repeats, so blue and ink must each appear twice, on both sides of the fill.
        EXPECT_THAT(colors, testing::IsSupersetOf({kBlue, kInk, kCream, kInk, kBlue}));
        EXPECT_LE(colors.size(), 9u) << "five areas and the four edges between them";
    }

    // The tint replaces the cream, while the outline keeps its own colour.
    TheLabel().color = {1, 0, 0, 1};
    EXPECT_THAT(Column(Draw()), testing::IsSupersetOf({kInk, Rgba{255, 0, 0, 255}}));
    // Half transparent, the outline mixes with the blue behind it and no pure ink is left.
    TheLabel().color.a = 0.5f;
    EXPECT_THAT(Column(Draw()), testing::Not(testing::Contains(kInk)));
    TheLabel().SetText("");
    EXPECT_THAT(Column(Draw()), testing::ElementsAre(kBlue));
}

TEST_F(DrawnLabelTest, LabelsShareADrawCallAndAnAnimationDrawsFewGlyphs) {
    std::string buttons;
    for (int i = 0; i < 12; ++i) {
        // The image and label of each button alternate in the scene, so three draw calls mean that
        // each kind was joined across the buttons.
        buttons += fmt::format(
            "<Object position='{} 0' size='120 80'><Image color='#FF0000'/>"
            "<Object size='120 80'><Label text='Go' style='text/title'/></Object></Object>",
            i * 150 - 800);
    }
    Show("<Object name='Row'>" + buttons + "</Object>");
    Draw();
    EXPECT_EQ(RenderStats::Frame().drawCalls, 3) << "the backdrop, the buttons and the labels";
    // Two letters, each with a fill and an outline picture, shared by all twelve labels.
    EXPECT_EQ(GlyphAtlas::Shared().PictureCount(), 4u);

    for (int frame = 0; frame < 60; ++frame) {
        // Grows from 0 to 59 / 20 = 2.95, a new size in each frame. Six raster sizes of four
        // pictures each allow at most 24.
        Find("Row").scale = Vec3(frame / 20.0f);
        Draw();
    }
    EXPECT_LE(GlyphAtlas::Shared().PictureCount(), 4u * 6) << "of 60 sizes on screen";
}

}  // namespace
}  // namespace engine
