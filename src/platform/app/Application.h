#pragma once

#include <optional>

#include "platform/app/CommandLine.h"
#include "platform/input/ScriptedInput.h"

namespace engine {

class Window;

/// Runs the game: reads the command line, builds the world, loads the first scene and drives frames
/// until the player quits or the frame budget (--frames) is spent, then closes the world the way
/// the application closing does (deactivation code runs, so progress is saved).
class Application {
public:
    /// Returns the process exit code: 0 on a normal end, 1 when the game's data can't be loaded,
    /// 2 for a bad command line.
    static int Main(int argc, const char* const* argv);
    /// Headless with --headless; otherwise in a window (SDL_VIDEODRIVER=offscreen: one nobody sees),
    /// falling back to headless when the machine has no display at all.
    static int Run(const CommandLineOptions& options);

private:
    /// No window, no drawing, fixed 1/60 s frames as fast as the processor allows.
    static int RunHeadless(const CommandLineOptions& options, std::optional<ScriptedInput> replay);
    /// Real frame times, input from the window, every frame drawn and shown.
    static int RunWindowed(const CommandLineOptions& options, Window& window, std::optional<ScriptedInput> replay);
};

}  // namespace engine
