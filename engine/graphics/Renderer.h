#pragma once

#include <functional>
#include <string>

#include "engine/graphics/Bitmap.h"

namespace engine {

/// Draws a frame into the window: the scene, then the overlay. The layers above give both passes.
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
    /// What draws the scene into the bound target of that size in pixels: every camera in order.
    static void SetScenePass(std::function<void(Pixels size)> drawScene);

    /// These read the frame between `Draw` and the window's `Present`.
    static Bitmap Capture();
    static void Capture(const std::string& pngFile);
};

}  // namespace engine
