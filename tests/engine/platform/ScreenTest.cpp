/*
 * Checks how the picture is fitted into windows of different shapes, and that window pixels map
 * back onto it.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The widths fit a picture 1080 units high, shaped between 4:3 and 2.4:1. A window of 800 x 1000
// shows 800 x 600 pixels, leaving 200 at each end, and 1080 * 4 / 3 = 1440.
TEST(Screen, FitsThePictureIntoAnyWindow) {
    const struct {
        glm::ivec2 window, origin;
        float width;
    } cases[] = {
        {{1280, 720}, {0, 0}, 1920},
        {{3440, 1440}, {0, 0}, 2580},
        {{800, 1000}, {0, 200}, 1440},
        {{2000, 500}, {400, 0}, 2592},
    };
    for (const auto& [window, origin, width] : cases) {
        SCOPED_TRACE(window.x);
        Screen::SetPixelSize(window.x, window.y);
        // A size of zero must leave the last real size in force.
        Screen::SetPixelSize(0, 0);  // Minimised.
        EXPECT_EQ(Screen::PixelOrigin(), origin);
        EXPECT_FLOAT_EQ(Screen::Width(), width);
        // The window's size less the origin is the picture's far corner.
        EXPECT_LT(glm::distance(Screen::FromWindowPixel(Vec2(window - origin)), Screen::Size()), 0.01f);
    }
}

}  // namespace
}  // namespace engine
