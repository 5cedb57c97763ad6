#include "platform/app/Window.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <SDL2/SDL.h>
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif
#include <epoxy/gl.h>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace engine {

namespace {

bool EnvironmentNames(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// The leak checker names the library of each allocation left at exit. Mesa's GL driver, loaded
// with the first context and unloaded when the video system shuts down, leaves allocations it never
// frees; by the end its name is gone, so they can't be told from the game's own and the driver's
// entries in scripts/sanitizer-suppressions.txt can't match them. Builds with the address
// sanitizer take one more hold on the loaded driver so it stays to the end and its leaks are named;
// other builds let it go as usual.
void KeepGlDriverLoadedForLeakReports() {
#if defined(__SANITIZE_ADDRESS__)
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("_dri.so") != std::string_view::npos ||
                name.find("libgallium") != std::string_view::npos)
                static_cast<std::vector<std::string>*>(found)->emplace_back(name);
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD);
#endif
}

}  // namespace

bool Window::DisplayAvailable() {
    return EnvironmentNames("DISPLAY") || EnvironmentNames("WAYLAND_DISPLAY");
}

std::unique_ptr<Window> Window::Open(const Options& options, std::string& error) {
    // Touches arrive as finger events of their own; SDL's copies of them as mouse clicks would
    // press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Unless a driver is asked for, only those that show the window are tried: SDL would otherwise
    // settle for its offscreen driver on a machine without a display and play to nobody. Wayland
    // is left out without a compositor to talk to, as it complains on stderr when it finds none.
    if (!EnvironmentNames("SDL_VIDEODRIVER")) {
        std::string drivers;
        if (EnvironmentNames("DISPLAY")) drivers += "x11,";
        if (EnvironmentNames("WAYLAND_DISPLAY")) drivers += "wayland,";
        drivers += "KMSDRM";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window());
    const char* driver = SDL_GetCurrentVideoDriver();
    window->_offscreen = driver && std::string_view(driver) == "offscreen";

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // At render scale 1 the scene is drawn straight into the window, which needs a depth buffer for
    // it; at other scales (or with several samples a pixel) the scene has one of its own and the
    // window only receives the finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    window->_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->_window) {
        error = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    KeepGlDriverLoadedForLeakReports();
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return nullptr;
    }
    // Adaptive vsync where the driver has it, else plain vsync; without either the window paces
    // itself to the display's rate. The offscreen driver runs as fast as it can (tests, screenshots).
    if (!window->_offscreen) {
        const bool vsync = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
        SDL_DisplayMode mode{};
        const bool known = SDL_GetWindowDisplayMode(window->_window, &mode) == 0 && mode.refresh_rate > 0;
        if (!vsync) window->_framePeriodMs = 1000u / static_cast<Uint32>(known ? mode.refresh_rate : 60);
    }
    window->UpdateScreenSize();
    return window;
}

Window::~Window() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

void Window::UpdateScreenSize() {
    const glm::ivec2 size = DrawableSize();
    if (size == _drawable) return;
    _drawable = size;
    Screen::SetResolution(size.x, size.y);
}

glm::vec2 Window::ToDrawablePixels(float windowX, float windowY) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(_window, &w, &h);
    const glm::vec2 scale(static_cast<float>(_drawable.x) / static_cast<float>(std::max(w, 1)),
                          static_cast<float>(_drawable.y) / static_cast<float>(std::max(h, 1)));
    return {windowX * scale.x, static_cast<float>(_drawable.y) - windowY * scale.y};
}

int Window::PointerForFinger(std::int64_t finger, bool allocate) {
    if (auto found = _fingers.find(finger); found != _fingers.end()) return found->second;
    if (!allocate) return -1;
    int id = 1;
    while (
        std::any_of(_fingers.begin(), _fingers.end(), [id](const auto& held) { return held.second == id; }))
        ++id;
    _fingers.emplace(finger, id);
    return id;
}

void Window::ShowError(const std::string& message) {
    if (_offscreen || !_window) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Inkstride", message.c_str(), _window);
}

bool Window::Fullscreen() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    UpdateScreenSize();
}

void Window::PollEvents(World& world) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            world.Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateScreenSize();
                break;
            // Told to the game in the next frame's input step, where a replay's window events are too.
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                Input::PushWindow(WindowEvent::FocusGained);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                Input::PushWindow(WindowEvent::FocusLost);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                if (!_minimised) Input::PushWindow(WindowEvent::Minimised);
                _minimised = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                if (_minimised) Input::PushWindow(WindowEvent::Restored);
                _minimised = false;
                break;
            default:
                break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            Input::PushPointer(
                {0, e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Down : PointerEvent::Up,
                 ToDrawablePixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::PushPointer(
                {0, PointerEvent::Move,
                 ToDrawablePixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int id = PointerForFinger(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;  // a finger that was down before the window saw it
            const glm::vec2 position(e.tfinger.x * static_cast<float>(_drawable.x),
                                     (1.0f - e.tfinger.y) * static_cast<float>(_drawable.y));
            const PointerEvent::Kind kind = e.type == SDL_FINGERDOWN ? PointerEvent::Down
                                            : e.type == SDL_FINGERUP ? PointerEvent::Up
                                                                     : PointerEvent::Move;
            Input::PushPointer({id, kind, position});
            if (kind == PointerEvent::Up) _fingers.erase(e.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) break;
            const bool down = e.type == SDL_KEYDOWN;
            if (e.key.keysym.sym == SDLK_ESCAPE) {
                Input::PushKey(Key::Escape, down);
            } else if (e.key.keysym.sym == SDLK_F11) {
                if (down) SetFullscreen(!Fullscreen());
                Input::PushKey(Key::F11, down);
            }
            break;
        }
        default:
            break;
        }
    }
    // Moving to a screen of another pixel density changes the drawable without a size event.
    UpdateScreenSize();
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window);
    // A minimised window's swap returns at once; without a pause the loop would spin a core.
    const Uint32 period = _minimised ? std::max<Uint32>(_framePeriodMs, 16) : _framePeriodMs;
    if (period > 0) {
        const Uint32 now = SDL_GetTicks();
        if (now - _lastSwapMs < period) SDL_Delay(period - (now - _lastSwapMs));
        _lastSwapMs = SDL_GetTicks();
    }
}

}  // namespace engine
