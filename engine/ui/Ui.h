#pragma once

namespace engine {

class DrawList;

/// The UI's share of a frame. Only `Draw` needs a graphics device.
class Ui {
public:
    /// Also makes `Draw` the renderer's last pass.
    static void RegisterTypes();

    /// Turns the frame's input into pointer events.
    static void BeginFrame();
    /// Layout, scrolling and the overlay's pass.
    static void Settle();

    /// Replaces the list's content with everything that shows now.
    static void Paint(DrawList& list);
    static void Draw();
};

}  // namespace engine
