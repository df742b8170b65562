#pragma once

#include <functional>
#include <string>

#include "engine/graphics/Bitmap.h"

namespace engine {

/// Draws a frame into the window: every camera in order, then the overlay.
class Renderer {
public:
    /// Needs a window, and fills `RenderStats`.
    static void Draw();

    /// Sets what is drawn over the cameras: the UI. It is given the picture's size, with blending on and depth off.
    static void SetOverlay(std::function<void(Pixels)> overlay);

    /// These read the frame between `Draw` and the window's `Present`.
    static Bitmap Capture();
    static void Capture(const std::string& pngFile);
};

}  // namespace engine
