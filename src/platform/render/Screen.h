#pragma once

namespace engine {

/// The size in pixels of the surface the game is shown on: the window (or the offscreen image).
/// The application sets it when the window opens or changes size; it starts at 1280 x 720 so that
/// headless runs and tests see a phone-like landscape screen. Main thread only.
class Screen {
public:
    static int Width();
    static int Height();
    /// Sizes below one pixel are raised to one.
    static void SetResolution(int width, int height);
};

}  // namespace engine
