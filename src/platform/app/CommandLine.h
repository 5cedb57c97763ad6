#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// What the player asked for on the command line.
struct CommandLineOptions {
    bool headless = false;
    int frames = -1;  // -1: run until quit
    std::string dataDir;
    bool seedSet = false;
    std::uint32_t seed = 0;
    bool help = false;
    /// The window's size in screen points (the drawable may hold more pixels on high-DPI screens).
    int width = 1280;
    int height = 720;
    /// --width or --height was given (a replay's own screen size yields to it).
    bool sizeSet = false;
    /// Where to write a PNG of the last frame drawn; empty for none.
    std::string screenshot;
    /// A file of scripted pointer events to play into the game; empty for none.
    std::string replay;
    /// The level to start in instead of the player's current one; empty for the usual start.
    std::string level;
    /// Let the game's bot play, through the same input a player's pointer gives.
    bool autoplay = false;
    /// Let the random player play from this seed (--chaos), checking the rules of play every frame.
    bool chaos = false;
    std::uint32_t chaosSeed = 0;
    /// Where to write the run's input as a replay file when it ends (--write-replay); empty for none.
    std::string writeReplay;
    /// With --write-replay: strokes drawn over the level are written as the world points they
    /// touched (--world-strokes), taps on the interface as screen positions.
    bool worldStrokes = false;
    /// A directory to write a PNG of every frame drawn into (--record); empty for none.
    std::string record;
    /// Where to log every sound started on the sound device (--sound-log); empty for none.
    std::string soundLog;
    /// Print how long the game took from its start to the first frame that shows the menu ready
    /// for a touch (--report-startup).
    bool reportStartup = false;
};

class CommandLine {
public:
    /// Reads argv[1..argc). Values follow their flag ("--frames 10") or an equals sign
    /// ("--frames=10"). --help stops the parse at once. On a bad command line returns false with one
    /// message naming the flag and the value; `out` is then unspecified. Flags that can't be combined
    /// are refused the same way.
    static bool Parse(int argc, const char* const* argv, CommandLineOptions& out, std::string& error);

    /// Usage and every option, one line each.
    static std::string HelpText();
};

}  // namespace engine
