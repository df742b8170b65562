/*
 * Opens an SDL window with an OpenGL ES 3.0 context, shown or offscreen, and passes on what
 * happens to it. Polled events are translated into the engine's buttons, keys and touches and
 * queued in `Input`; changes of size go to `Screen`, and closing and focus to the owner's
 * callbacks. Mouse and touch positions both become a share of the window first, and then screen
 * units. The generation and presence of the context are kept outside the object, so they can be
 * asked for without a window at hand.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// Grows by one with every context created and is not reset on closing, so what was made under an
// earlier context can be told from what belongs to the present one.
int contextGeneration = 0;
bool hasContext = false;

constexpr int kMinimumWidth = 480;
constexpr int kMinimumHeight = 270;
/// Of the display's usable area, what a window may take: the rest is for its frame and title bar.
constexpr float kDisplayShare = 0.9f;

// Has to follow directly on the SDL call that failed, because another call may replace SDL's error
// text.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// With no display to be found, SDL falls back on a driver that shows nothing.
bool DriverIsBlind() {
    // SDL answers null here until video is initialised, so this may only be asked afterwards.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// A button without a counterpart gives an empty answer, and the caller leaves out the press or
// release.
std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        // The back button of a phone or tablet acts as Escape.
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

/// The size to open at on a display whose usable area, without its panels, is `room`: the size asked for, or the
/// largest of its shape that leaves a margin for the window's frame. Never below the smallest window there is.
glm::ivec2 FitOnDisplay(glm::ivec2 wanted, glm::ivec2 room) {
    // For 1920x1080 wanted in a room of 1366x728, the shares are about 0.64 and 0.607. The smaller
    // one is used for both sides, which keeps the shape and gives 1164x655. The 1 in the minimum
    // below keeps a large display from enlarging the window.
    const Vec2 share = kDisplayShare * Vec2(room) / Vec2(wanted);
    const float scale = std::min({1.0f, share.x, share.y});
    const glm::ivec2 fitted = glm::floor(Vec2(wanted) * scale);
    return glm::max(fitted, glm::ivec2(kMinimumWidth, kMinimumHeight));
}

/// `share` runs from (0, 0) at the window's top-left corner to (1, 1).
Vec2 ToScreen(SDL_Window* window, Vec2 share) {
    glm::ivec2 pixels{0};
    // The size in pixels, which on a high-density display is larger than the window's own size.
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    // SDL counts downwards from the top and the screen upwards from the bottom, hence 1 - y. In a
    // drawable of 1920x1080, a share of (0.25, 0.25) is pixel (480, 810).
    return Screen::FromWindowPixel(Vec2(share.x, 1 - share.y) * Vec2(pixels));
}

}  // namespace

Window::Window(const Options& options) {
    try {
        Open(options);
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so what was opened so
        // far is released here.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const Options& options) {
    if (options.offscreen) {
        // The override priority wins over a driver named in the environment. Like the other hints
        // on drivers, it has to be set before video is initialised.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Signals become close events, which nobody polls for here.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Without these two, SDL makes mouse events out of touches or touches out of mouse events, and
    // a single tap could reach `Input` twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Some display libraries print their own complaint when tried in vain.
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!options.offscreen && !hasDisplay) {
        throw std::runtime_error("There is no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)");
    }
    // At its normal priority this hint gives way to `SDL_VIDEODRIVER` from the environment.
    if (!options.offscreen && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    // Initialising can succeed with a driver that shows nothing, so success alone does not prove
    // that there is a display.
    if (!options.offscreen && DriverIsBlind()) throw std::runtime_error("There is no display to open a window on");

    // These attributes apply to windows and contexts created later, so they come before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    glm::ivec2 size{options.width, options.height};
    SDL_Rect usable{};
    // Offscreen, or when the display does not tell its usable area, the size asked for is used as
    // it is.
    if (!options.offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0)
        size = FitOnDisplay(size, {usable.w, usable.h});

    constexpr std::string_view kNoGl = "The graphics driver does not offer OpenGL ES 3.0";
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) Fail(kNoGl);
    _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail(kNoGl);
    // Counted only once the context exists, so a failed attempt leaves both values as they were.
    ++contextGeneration;
    hasContext = true;

    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(_window, kMinimumWidth, kMinimumHeight);
        // Asks for each swap to wait for the display's refresh.
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
    }
    // The picture has to fit from the first frame on, without waiting for an event about the size.
    FitScreen();
}

// Also runs after an `Open` that stopped partway, hence the checks. The context goes before the
// window it was made for. `SDL_Quit` ends every SDL subsystem, not just video, so anything else
// that uses SDL has to be finished by then.
void Window::Close() {
    if (_context) {
        hasContext = false;
        SDL_GL_DeleteContext(_context);
    }
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

int Window::ContextGeneration() {
    return contextGeneration;
}

bool Window::HasContext() {
    return hasContext;
}

void Window::FitScreen() {
    glm::ivec2 pixels{0};
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    Screen::SetPixelSize(pixels.x, pixels.y);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // Nothing is closed here: the owner decides, and the window stays until it is
            // destroyed.
            if (onClose) onClose();
            break;
        case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
        case SDL_MOUSEMOTION: MoveMouse(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The event carries its own position. Queuing that first puts the press or release
            // where it happened, even if no motion event came before.
            MoveMouse(event.button.x, event.button.y);
            if (const auto button = ButtonOf(event.button.button)) {
                (event.button.state == SDL_PRESSED ? Input::PressMouse : Input::ReleaseMouse)(*button);
            }
            break;
        // The precise values keep the fractions of a notch that smooth wheels and touchpads
        // report.
        case SDL_MOUSEWHEEL: Input::TurnWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: SendTouch(event); break;
        // Key repeat arrives as further presses, which `Input` uses up without effect while the
        // key is held.
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.sym)) {
                (event.key.state == SDL_PRESSED ? Input::PressKey : Input::ReleaseKey)(*key);
            }
            break;
        default: break;
    }
}

void Window::HandleWindowChange(int change) {
    switch (change) {
        // SDL sends this for every change of size, whether the user or the program caused it.
        case SDL_WINDOWEVENT_SIZE_CHANGED: FitScreen(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetFocus(false); break;
        default: break;
    }
}

void Window::SetFocus(bool focused) {
    // Repeated reports of the same state stop here, so `onFocus` hears only of changes.
    if (focused == _focused) return;
    _focused = focused;
    // The lifting of a finger may go unreported once the focus is gone, which would leave its
    // touch down. The cancelling is queued, so it shows from the next frame and not yet inside
    // `onFocus`.
    if (!focused) Input::CancelTouches();
    if (onFocus) onFocus(focused);
}

void Window::SendTouch(const SDL_Event& event) const {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    TouchPhase phase = TouchPhase::Moved;
    if (event.type == SDL_FINGERDOWN) phase = TouchPhase::Began;
    if (event.type == SDL_FINGERUP) phase = TouchPhase::Ended;
    // SDL gives finger positions as shares from 0 to 1 of the window already, so they need no
    // division by its size.
    Input::SendTouch({finger.fingerId, ToScreen(_window, {finger.x, finger.y}), phase});
}

void Window::MoveMouse(int x, int y) const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // Mouse positions come in window units, so they are divided by the window's size and not by
    // the drawable's. The half aims at the middle of the unit: in a window 1280 wide with 2560
    // pixels, x = 0 becomes 0.5 / 1280 and lands at pixel position 1, midway across the two pixels
    // it covers.
    const Vec2 pixelCentre = Vec2(x, y) + 0.5f;
    Input::MoveMouse(ToScreen(_window, pixelCentre / Vec2(size)));
}

}  // namespace engine
