#pragma once

#include "platform/app/CommandLine.h"

namespace engine {

/// Runs the game: reads the command line, builds the world, loads the first scene and drives frames
/// until the player quits or the frame budget (--frames) is spent, then closes the world the way
/// the application closing does (deactivation code runs, so progress is saved).
class Application {
public:
    /// Returns the process exit code: 0 on a normal end, 1 when the game's data can't be loaded,
    /// 2 for a bad command line.
    static int Main(int argc, const char* const* argv);
    static int Run(const CommandLineOptions& options);
};

}  // namespace engine
