#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

class World;

/// The game's window and its OpenGL 3.3 core context, made current on the calling thread.
///
/// With SDL_VIDEODRIVER=offscreen, SDL makes the same context through EGL without a display, and the
/// window is an image nobody sees (rendering tests, screenshots). The window is resizable and
/// high-DPI aware: the Screen is kept at the drawable size in pixels, which can exceed the window's
/// size in points. The player's input becomes Input reports: the left mouse button is pointer 0,
/// each touch finger a pointer of its own (ids from 1, the lowest free one), y flipped to the
/// bottom-left origin and scaled to drawable pixels; Escape and F11 are reported as keys, and F11
/// also toggles full screen.
class Window {
public:
    struct Options {
        int width = 1280;  ///< Points; the drawable may hold more pixels.
        int height = 720;
        std::string title = "Inkstride";
    };

    /// Opens the window, or returns null with `error` saying why (no display, no GL 3.3).
    static std::unique_ptr<Window> Open(const Options& options, std::string& error);
    /// Whether the environment names a display to open a window on (X11 or Wayland).
    static bool DisplayAvailable();

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Whether this is SDL's offscreen driver (no one sees the window).
    bool Offscreen() const { return _offscreen; }
    glm::ivec2 DrawableSize() const;

    /// Turns every waiting SDL event into input reports and application state on `world`: the close
    /// button quits, focus changes and minimising reach the components.
    void PollEvents(World& world);
    /// Shows the frame just drawn, at most at the display's refresh rate (by vsync where the driver
    /// offers it); offscreen, at once.
    void Swap();

    /// Shows `message` in a box over the window until the player dismisses it (offscreen: nothing).
    void ShowError(const std::string& message);

    bool Fullscreen() const;
    void SetFullscreen(bool fullscreen);

private:
    Window() = default;
    void UpdateScreenSize();
    glm::vec2 ToDrawablePixels(float windowX, float windowY) const;
    /// A pointer id for the finger, the lowest one from 1 that no held finger uses.
    int PointerForFinger(std::int64_t finger, bool allocate);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _offscreen = false;
    bool _minimised = false;
    glm::ivec2 _drawable{0};
    std::uint32_t _framePeriodMs = 0;  // 0: the swap waits for the display itself (or nobody watches)
    std::uint32_t _lastSwapMs = 0;
    std::unordered_map<std::int64_t, int> _fingers;
};

}  // namespace engine
