#pragma once

namespace engine {

/// The UI's share of a frame.
class Ui {
public:
    /// Also makes the UI the renderer's last pass.
    static void RegisterTypes();

    /// Turns the frame's input into pointer events.
    static void BeginFrame();
    /// Layout, scrolling and the overlay's pass.
    static void Settle();

private:
    /// Lists everything that shows now, and answers whether that hides the whole screen.
    static bool Paint();
    static void Draw();
};

}  // namespace engine
