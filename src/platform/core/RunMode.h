#pragma once

namespace engine {

/// How this run of the program meets the player. Game code never asks; engine backends do, to pick
/// a real window, an offscreen GL context, or the null drawer and silent mixer of headless runs.
enum class RunModeKind { Windowed, Offscreen, Headless };

class RunMode {
public:
    static RunModeKind Current() { return Storage(); }
    static void Set(RunModeKind mode) { Storage() = mode; }
    static bool IsHeadless() { return Current() == RunModeKind::Headless; }

private:
    // Tests build worlds without the application, and expect nothing to open: headless by default.
    static RunModeKind& Storage() {
        static RunModeKind mode = RunModeKind::Headless;
        return mode;
    }
};

}  // namespace engine
