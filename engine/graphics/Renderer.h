#pragma once

#include <functional>
#include <string>

#include "engine/graphics/Bitmap.h"

namespace engine {

/// Draws a frame into the window: every camera in order, then the overlay.
class Renderer {
public:
    /// What is drawn over the cameras: the UI.
    struct OverlayPass {
        /// Comes first in a frame. It answers true when the overlay hides the whole picture, and no camera is drawn.
        std::function<bool()> prepare;
        /// Runs with blending on and depth off.
        std::function<void()> draw;
    };

    /// Needs a window, and fills `RenderStats`.
    static void Draw();

    static void SetOverlay(OverlayPass overlay);

    /// These read the frame between `Draw` and the window's `Present`.
    static Bitmap Capture();
    static void Capture(const std::string& pngFile);
};

}  // namespace engine
