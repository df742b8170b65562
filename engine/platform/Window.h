#pragma once

#include <functional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The game's window with its OpenGL ES 3.0 context, which is current from construction on.
/// It keeps `Screen` at its size and feeds `Input`.
class Window {
public:
    struct Options {
        std::string title;
        /// On a display too small for it, the window opens smaller, in the same shape.
        int width = 1280;
        int height = 720;
        /// Draws with no display, at exactly the size given.
        bool offscreen = false;
    };

    std::function<void(bool)> onFocus;
    std::function<void()> onClose;

    /// Throws `std::runtime_error`, with one line for the player, when there is no display or no OpenGL ES.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Hands out what happened since the last call.
    void PollEvents();
    /// Shows what was drawn.
    void Present();
    bool IsMinimised() const;

    /// Counts the contexts made so far, the current one included.
    static int ContextGeneration();
    /// Whether a window's context is current.
    static bool HasContext();

private:
    void Open(const Options& options);
    void Close();
    void FitScreen();
    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    void SetFocus(bool focused);
    void SendTouch(const SDL_Event& event) const;
    void MoveMouse(int x, int y) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _focused = true;
};

}  // namespace engine
