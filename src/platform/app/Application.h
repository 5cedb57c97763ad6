#pragma once

#include <cstdint>
#include <filesystem>

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "platform/app/CommandLine.h"
#include "platform/app/InvariantBreak.h"
#include "platform/app/ReplayFile.h"
#include "platform/app/SessionReport.h"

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
    /// Frames a --chaos run without --frames plays: a minute of the game.
    static constexpr long ChaosFrames = 60L * 60;
    /// Scripts a failed --chaos run tries at most while it drops gestures from its replay.
    static constexpr int ChaosShrinkChecks = 400;

    /// Returns the process exit code: 0 on a normal end; 1 when the game's data can't be loaded, a
    /// scene or level is refused in a run nobody watches (headless, replay, chaos, autoplay,
    /// offscreen), a save of the player's files failed, or a replay's expectation does not hold; 2
    /// for a bad command line (an unknown --level included). In a window a refused level is shown
    /// in a message box and the run goes on at the menu.
    static int Main(int argc, const char* const* argv);
    /// Headless with --headless; otherwise in a window (SDL_VIDEODRIVER=offscreen: one nobody sees),
    /// falling back to headless when the machine has no display at all.
    static int Run(const CommandLineOptions& options);

private:
    /// What one watched run ended with.
    struct WatchedRun {
        std::optional<InvariantBreak> broken;
        SessionReport report;
        /// The level the run started in.
        std::string level;
    };

    /// The random player's run (--chaos): plays from the seed, and on a broken rule of play shrinks
    /// the gestures it made to a replay file that breaks the same rule, writes it and exits 1.
    static int RunChaos(const CommandLineOptions& options);
    /// One headless run in a fresh world and fresh player files of its own, watching the rules of
    /// play every frame and stopping at the first broken one: the random player's (recording into
    /// `made`) when `script` is null, otherwise `script` played as a replay.
    static WatchedRun Watched(const CommandLineOptions& options, long frames, const ScriptedInput* script,
                              ScriptedInput* made);
    /// Writes a replay file (a failed --chaos run's, or --write-replay's) with `expect` as its
    /// expectation; false with `error` when the file can't be written.
    static bool WriteReplay(const std::filesystem::path& file, const CommandLineOptions& options,
                            const std::string& level, const ScriptedInput& script, long frames,
                            const nlohmann::ordered_json& expect, std::string& error);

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
                   long frames, int status, std::optional<InvariantBreak> broken);
    /// After frame `frame` of a replay that expects the rules of play to hold: the first one broken.
    static std::optional<InvariantBreak> WatchFrame(const std::optional<ReplayFile>& replay, long frame);
};

}  // namespace engine
