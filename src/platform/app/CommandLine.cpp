/*
 * Turns the program's arguments into a CommandLineOptions through one table, kOptions, which also
 * supplies the help text. Parse walks the arguments from left to right, looks up the row for a
 * flag, decides where its value comes from and hands it to the row's function, which judges and
 * stores it. Once the last argument is read, CheckCombination judges the options as a whole, since
 * flags may come in any order. The first problem ends the parse with its message.
 */
#include "platform/app/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

namespace {

struct Option {
    std::string_view name;
    std::string_view shortName;
    std::string_view valueName;  // empty: a switch without a value
    std::string_view help;
    // Takes the value (empty for switches); returns an error message, or nothing when accepted.
    std::optional<std::string> (*apply)(std::string_view value, CommandLineOptions& out);
};

// Reads the whole of `text` as a number or returns nothing. std::from_chars skips no spaces and
// takes no leading plus, nor a minus when T is unsigned.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T number{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `ec` reports text without digits and numbers too large for T. "60" gives 60, while "60s"
    // stops at the s, so `end` falls short of the text's end and the whole is refused.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string Got(std::string_view flag, std::string_view expectation, std::string_view value) {
    return std::string(flag) + " expects " + std::string(expectation) + ", got '" + std::string(value) + "'";
}

// Larger windows than this exceed what GL drivers commonly allow for one framebuffer.
constexpr int kMaxWindowSide = 8192;

// Shared by --width and --height. `side` is written only when the number is in range; otherwise
// the message names `flag`, so it points at the right one of the two.
std::optional<std::string> WindowSide(std::string_view flag, std::string_view value, int& side) {
    const auto number = ParseWhole<int>(value);
    if (!number || *number < 1 || *number > kMaxWindowSide)
        return Got(flag, "a whole number from 1 to " + std::to_string(kMaxWindowSide), value);
    side = *number;
    return std::nullopt;
}

// Combinations that no single flag can judge; checked once every flag is read.
std::optional<std::string> CheckCombination(const CommandLineOptions& out) {
    if (out.autoplay && !out.replay.empty())
        return "--autoplay plays by itself and can't follow a --replay as well";
    if (out.chaos && (out.autoplay || !out.replay.empty()))
        return "--chaos plays by itself and can't be combined with --autoplay or --replay";
    // Requiring --headless also rules out --record, --sound-log and --screenshot with --chaos,
    // since the checks below refuse those in headless runs.
    if (out.chaos && !out.headless)
        return "--chaos needs --headless: its replays are played back at the same fixed frames";
    if (out.chaos && !out.dataDir.empty())
        return "--chaos plays in fresh player files of its own and takes no --data-dir";
    if (!out.writeReplay.empty() && out.chaos)
        return "--write-replay can't be combined with --chaos, which writes its own replay when a rule "
               "breaks";
    if (out.worldStrokes && out.writeReplay.empty())
        return "--world-strokes says how --write-replay writes strokes; give --write-replay FILE too";
    if (!out.record.empty() && out.headless)
        return "--record needs a picture, which --headless runs don't draw";
    if (out.reportStartup && out.chaos)
        return "--report-startup can't be combined with --chaos, whose runs start again and again";
    if (!out.soundLog.empty() && out.headless)
        return "--sound-log needs a sound device, which --headless runs don't open";
    // From here on only --screenshot is judged, so a check on other flags has to stand above this
    // return.
    if (out.screenshot.empty()) return std::nullopt;
    if (out.headless) return "--screenshot needs a picture, which --headless runs don't draw";
    // `frames` stays at -1 unless --frames gave at least 1, so a negative value means the flag was
    // not given.
    if (out.frames < 0) return "--screenshot needs --frames N to know which frame to capture";
    return std::nullopt;
}

// The rows' order is the order of the help text. The lambdas capture nothing, which lets them
// convert to the plain function pointer in Option. A flag given twice runs its function twice, so
// "--frames 10 --frames 20" leaves 20.
constexpr std::array kOptions{
    Option{"--headless", "", "", "run without window or audio, at fixed 1/60 s frames",
           [](std::string_view, CommandLineOptions& out) -> std::optional<std::string> {
               out.headless = true;
               return std::nullopt;
           }},
    Option{"--frames", "", "N", "quit after N frames",
           [](std::string_view value, CommandLineOptions& out) -> std::optional<std::string> {
               const auto frames = ParseWhole<int>(value);
               if (!frames || *frames < 1) return Got("--frames", "a whole number of at least 1", value);
               out.frames = *frames;
               return std::nullopt;
           }},
    Option{"--width", "", "W", "open the window W points wide (1 to 8192, default 1280)",
           [](std::string_view value, CommandLineOptions& out) -> std::optional<std::string> {
               out.sizeSet = true;
               return WindowSide("--width", value, out.width);
           }},
    Option{"--height", "", "H", "open the window H points high (1 to 8192, default 720)",
           [](std::string_view value, CommandLineOptions& out) -> std::optional<std::string> {
               out.sizeSet = true;
               return WindowSide("--height", value, out.height);
           }},
    Option{"--screenshot", "", "FILE", "write a PNG of the last of the --frames N frames to FILE",
           [](std::string_view value, CommandLineOptions& out) -> std::optional<std::string> {
               // An empty string in the options means the flag was not given, so "--screenshot="
               // is refused here; otherwise it would be ignored without a word. The other flags
               // that take a name or directory do the same.
               if (value.empty()) return Got("--screenshot", "a file name", value);
               out.screenshot = value;
               return std::nullopt;
           }},
    Option{"--replay", "", "FILE",
           "play the scripted input of FILE into the game, then check what it expects",
           [](std::string_view value, CommandLineOptions& out) -> std::optional<std::string> {
               if (value.empty()) return Got("--replay", "a file name", value);
               out.replay = value;
               return std::nullopt;
           }},
    Option{"--level", "", "NAME",
           "start in the level NAME (Level_1, Level_2, ...) instead of the current one",
           [](std::string_view value, CommandLineOptions& out) -> std::optional<std::string> {
               if (value.empty()) return Got("--level", "a level's name", value);
               out.level = value;
               return std::nullopt;
           }},
    Option{"--autoplay", "", "", "let the game's bot play: it presses Play and draws paths to the enemies",
           [](std::string_view, CommandLineOptions& out) -> std::optional<std::string> {
               out.autoplay = true;
               return std::nullopt;
           }},
    Option{"--chaos", "", "SEED",
           "let the random player play from SEED (0 to 4294967295), checking the rules of play every frame",
           [](std::string_view value, CommandLineOptions& out) -> std::optional<std::string> {
               // Read at 64 bits, so 4294967296 still parses and is turned down by the comparison.
               // A negative seed already fails in ParseWhole, because the type is unsigned.
               const auto seed = ParseWhole<std::uint64_t>(value);
               if (!seed || *seed > std::numeric_limits<std::uint32_t>::max())
                   return Got("--chaos", "a seed, a whole number from 0 to 4294967295", value);
               out.chaosSeed = static_cast<std::uint32_t>(*seed);
               // Seed 0 is valid, so `chaosSeed` alone could not tell whether --chaos was given.
               out.chaos = true;
               return std::nullopt;
           }},
    Option{"--data-dir", "", "DIR", "keep the player files in DIR",
           [](std::string_view value, CommandLineOptions& out) -> std::optional<std::string> {
               if (value.empty()) return Got("--data-dir", "a directory", value);
               out.dataDir = value;
               return std::nullopt;
           }},
    Option{"--write-replay", "", "FILE",
           "when the run ends, write its input to FILE as a replay expecting the same outcome",
           [](std::string_view value, CommandLineOptions& out) -> std::optional<std::string> {
               if (value.empty()) return Got("--write-replay", "a file name", value);
               out.writeReplay = value;
               return std::nullopt;
           }},
    Option{"--world-strokes", "", "",
           "with --write-replay: write the strokes drawn over the level as the world points they touched, "
           "so the replay draws the same paths through another camera (taps on buttons stay on the screen)",
           [](std::string_view, CommandLineOptions& out) -> std::optional<std::string> {
               out.worldStrokes = true;
               return std::nullopt;
           }},
    Option{"--record", "", "DIR", "write a PNG of every frame drawn into DIR (frame_00000.png, ...)",
           [](std::string_view value, CommandLineOptions& out) -> std::optional<std::string> {
               if (value.empty()) return Got("--record", "a directory", value);
               out.record = value;
               return std::nullopt;
           }},
    Option{"--sound-log", "", "FILE",
           "write a line to FILE for every sound started: its output frame, clip and gain",
           [](std::string_view value, CommandLineOptions& out) -> std::optional<std::string> {
               if (value.empty()) return Got("--sound-log", "a file name", value);
               out.soundLog = value;
               return std::nullopt;
           }},
    Option{"--report-startup", "", "",
           "print the time from the start to the first frame that shows the menu ready for a touch",
           [](std::string_view, CommandLineOptions& out) -> std::optional<std::string> {
               out.reportStartup = true;
               return std::nullopt;
           }},
    Option{"--seed", "", "N", "seed the random numbers with N (0 to 4294967295) for repeatable runs",
           [](std::string_view value, CommandLineOptions& out) -> std::optional<std::string> {
               const auto seed = ParseWhole<std::uint64_t>(value);
               if (!seed || *seed > std::numeric_limits<std::uint32_t>::max())
                   return Got("--seed", "a whole number from 0 to 4294967295", value);
               out.seed = static_cast<std::uint32_t>(*seed);
               out.seedSet = true;
               return std::nullopt;
           }},
    Option{"--help", "-h", "", "show this help and quit",
           [](std::string_view, CommandLineOptions& out) -> std::optional<std::string> {
               out.help = true;
               return std::nullopt;
           }},
};

const Option* Find(std::string_view name) {
    // Without the test for an empty short name, an empty argument would equal the first row's
    // empty `shortName` and switch on --headless. With it, the argument finds no row and Parse
    // refuses it.
    for (const Option& option : kOptions)
        if (name == option.name || (!option.shortName.empty() && name == option.shortName)) return &option;
    return nullptr;
}

}  // namespace

bool CommandLine::Parse(int argc, const char* const* argv, CommandLineOptions& out, std::string& error) {
    // Values from an earlier use of `out` must not survive, as the rows' functions write only the
    // fields of flags that were given.
    out = CommandLineOptions{};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::string_view name = argument;
        // Optional because "--frames=" gives an empty value, which differs from having no equals
        // sign: the first goes to the flag's function, the second takes the next argument.
        std::optional<std::string_view> inlineValue;
        // Splits at the first equals sign only, so "--replay=a=b.json" yields the value
        // "a=b.json". An argument that does not start with two dashes stays whole: "-h=1" is
        // looked up as it is and found unknown.
        if (const auto equals = argument.find('='); argument.starts_with("--") && equals != argument.npos) {
            name = argument.substr(0, equals);
            inlineValue = argument.substr(equals + 1);
        }

        const Option* option = Find(name);
        if (!option) {
            error = argument.starts_with("-")
                        ? "unknown option '" + std::string(name) + "' (see --help)"
                        : "unexpected argument '" + std::string(argument) + "' (see --help)";
            return false;
        }

        std::string_view value;
        if (option->valueName.empty()) {
            if (inlineValue) {
                error =
                    std::string(option->name) + " takes no value, got '" + std::string(*inlineValue) + "'";
                return false;
            }
        } else if (inlineValue) {
            // The equals form takes the value as it stands, so it is the way to give one that
            // begins with two dashes.
            value = *inlineValue;
        } else if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) {
            // Advancing `i` consumes the value, so the loop does not read it as a flag. Only two
            // leading dashes bar an argument from being a value: "--frames -5" gets as far as the
            // number check, while "--frames --headless" is refused below for having no value.
            value = argv[++i];
        } else {
            error = std::string(option->name) + " expects a value " + std::string(option->valueName) +
                    " (see --help)";
            return false;
        }

        if (auto problem = option->apply(value, out)) {
            error = std::move(*problem);
            return false;
        }
        // Returns before CheckCombination, so help is shown even beside flags that clash.
        // Arguments after --help are not read, but a mistake before it has already ended the
        // parse.
        if (out.help) return true;
    }
    if (auto problem = CheckCombination(out)) {
        error = std::move(*problem);
        return false;
    }
    return true;
}

std::string CommandLine::HelpText() {
    std::string text = "usage: inkstride [options]\n\noptions:\n";
    for (const Option& option : kOptions) {
        std::string left = "  ";
        if (!option.shortName.empty()) left += std::string(option.shortName) + ", ";
        left += option.name;
        if (!option.valueName.empty()) left += " " + std::string(option.valueName);
        // Pads the left column to 22 characters, or to two past the text when that is longer. "
        // --headless" has 12 and becomes 22; "  --write-replay FILE" has 21 and becomes 23, so its
        // help starts one column further right.
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        text += left + std::string(option.help) + "\n";
    }
    return text;
}

}  // namespace engine
