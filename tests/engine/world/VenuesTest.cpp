/*
 * Draws each venue from several viewpoints and fails if the background shows through anywhere or
 * the frame costs too much. DrawAndCountGaps() loads, waits, draws and counts; the statistics read
 * after it belong to the frame it drew.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/graphics/RenderStats.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Window.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class VenuesTest : public test::EngineTest {
protected:
    /// Answers how many pixels show the camera's background.
    int DrawAndCountGaps(const char* venue, const char* viewpoint) {
        // Pure green serves as the marker for a gap, so a venue that used exactly this colour
        // would be counted as having one.
        LoadScene(fmt::format(R"(<Object template="venues/{}"/>
                                 <Object {}><Camera background="#00FF00" fieldOfView="45"/></Object>)",
                              venue, viewpoint));
        Wait(0.3f);
        Renderer::Draw();
        const Bitmap picture = Renderer::Capture();
        const Rgba* pixels = picture.Data();
        // Reads the pixels as one block, which relies on the capture having the window's size.
        return static_cast<int>(std::count(pixels, pixels + kWidth * kHeight, Rgba{0, 255, 0, 255}));
    }

private:
    // A ratio of 21:9, where a wide picture reaches far to the sides of a venue.
    static constexpr int kWidth = 840, kHeight = 360;
    Window _window{{.width = kWidth, .height = kHeight, .offscreen = true}};
};

TEST_F(VenuesTest, ShowNoEdgeAndKeepToTheirBudget) {
    for (const char* venue : {"street", "rooftop", "beach"}) {
        for (const char* viewpoint :
             {R"(position="0 1.6 -8")", R"(position="-3 3 -8" rotation="12 25 0")",
              R"(position="3 0.4 -3" rotation="-15 -25 0")", R"(position="-4 3 -3" rotation="25 -40 0")"}) {
            SCOPED_TRACE(fmt::format("{} from {}", venue, viewpoint));
            EXPECT_EQ(DrawAndCountGaps(venue, viewpoint), 0);
            EXPECT_LE(RenderStats::Frame().triangles, 6000);
            // Pictures too large for the atlas take a draw call each.
            EXPECT_LE(RenderStats::Frame().drawCalls, 14);
        }
    }
}

}  // namespace
}  // namespace engine
