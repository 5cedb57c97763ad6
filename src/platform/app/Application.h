#pragma once

#include <optional>

#include "platform/app/CommandLine.h"
#include "platform/app/ReplayFile.h"

namespace engine {

class Window;
class World;

/// Runs the game: reads the command line, builds the world, loads the first scene and drives frames
/// until the player quits or the frame budget (--frames) is spent, then closes the world the way
/// the application closing does (deactivation code runs, so progress is saved).
///
/// Runs with --replay or --autoplay end by themselves and print one summary line (see
/// SessionReport); a replay's expectation then decides the exit code.
class Application {
public:
    /// Frames an --autoplay run without --frames is given to win or lose.
    static constexpr long AutoplayFrameCap = 60L * 60 * 3;
    /// Frames an --autoplay run goes on after the level is won or lost, so the outcome's screen shows.
    static constexpr long AutoplaySettleFrames = 60;

    /// Returns the process exit code: 0 on a normal end, 1 when the game's data can't be loaded or
    /// a replay's expectation does not hold, 2 for a bad command line (an unknown --level included).
    static int Main(int argc, const char* const* argv);
    /// Headless with --headless; otherwise in a window (SDL_VIDEODRIVER=offscreen: one nobody sees),
    /// falling back to headless when the machine has no display at all.
    static int Run(const CommandLineOptions& options);

private:
    /// No window, no drawing, fixed 1/60 s frames as fast as the processor allows.
    static int RunHeadless(const CommandLineOptions& options, std::optional<ReplayFile> replay);
    /// Real frame times, input from the window, every frame drawn and shown.
    static int RunWindowed(const CommandLineOptions& options, Window& window,
                           std::optional<ReplayFile> replay);

    /// Loads the start-up scene into `world`, in the asked-for level, and starts the replay.
    /// Returns 0, or the exit code to end with at once (nothing has been saved then).
    static int Begin(World& world, const CommandLineOptions& options, std::optional<ReplayFile>& replay);
    /// The frame count after which the run ends by itself, or -1 for none.
    static long FrameLimit(const CommandLineOptions& options, const std::optional<ReplayFile>& replay);
    /// Before each frame: the autoplayer's turn. Returns false once an autoplayed level has been
    /// decided long enough for its screen to show (runs capped by --frames go on to the end).
    static bool BeforeFrame(const CommandLineOptions& options, long& decidedFrames);
    /// Prints the summary of a replay or autoplay run, shuts the world down (saving the player's
    /// files) and returns the exit code: `status`, or 1 when the replay's expectation fails.
    static int End(World& world, const CommandLineOptions& options, const std::optional<ReplayFile>& replay,
                   long frames, int status);
};

}  // namespace engine
