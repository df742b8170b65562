#pragma once

#include "engine/base/Math.h"

namespace engine {

/// The picture the player sees. It is 1080 screen units high, origin bottom-left, and from 4:3 to 21:9 wide;
/// a window of another shape gets bars around it. Without a window it is 1920x1080 pixels until told otherwise.
class Screen {
public:
    static constexpr float kHeight = 1080;

    static Vec2 Size() { return {Width(), kHeight}; }
    static float Width();
    static float Height() { return kHeight; }
    static Rect Bounds() { return {Vec2(0), Size()}; }
    static float Aspect();

    /// The picture's size in pixels, bars not counted.
    static glm::ivec2 PixelSize();
    /// Where the picture's bottom-left corner lies in the window: (0, 0) unless there are bars.
    static glm::ivec2 PixelOrigin();
    static float PixelsPerUnit();
    /// The place in screen units of a window pixel, counted from the window's bottom-left corner.
    static Vec2 FromWindowPixel(Vec2 pixel);

    /// Fits the picture into a window of this many pixels. The window calls it, and so may a test that has none.
    static void SetPixelSize(int width, int height);
};

}  // namespace engine
