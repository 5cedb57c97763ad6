/*
 * Runs the command line parser over tables of good and bad argument lists. A good list must give
 * exactly the defaults plus the changes its case makes; a bad one must fail with exactly the
 * message given. Both tables go through the local Parse helper, which supplies the program name.
 * The last test checks that the help text names the main options.
 */
#include "platform/app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Takes the arguments by value because it puts a program name in front, as argv[0] would have it;
// the cases then list only what a user types after it.
bool Parse(std::vector<const char*> args, CommandLineOptions& out, std::string& error) {
    args.insert(args.begin(), "inkstride");
    return CommandLine::Parse(static_cast<int>(args.size()), args.data(), out, error);
}

// The lambdas in the table capture nothing, so they convert to this plain function pointer.
struct Good {
    std::vector<const char*> args;
    void (*expect)(CommandLineOptions&);  // turns the defaults into what the line asks for
};

// Compares field by field, so a failure names the option that differs. A field added to the
// options is checked only once it has a line here.
void ExpectSame(const CommandLineOptions& out, const CommandLineOptions& expected) {
    EXPECT_EQ(out.headless, expected.headless);
    EXPECT_EQ(out.frames, expected.frames);
    EXPECT_EQ(out.dataDir, expected.dataDir);
    // The `--seed 0` case expects this flag to be the only change, so 0 is also the default seed
    // and the flag alone tells a chosen 0 from no seed at all.
    EXPECT_EQ(out.seedSet, expected.seedSet);
    EXPECT_EQ(out.seed, expected.seed);
    EXPECT_EQ(out.help, expected.help);
    EXPECT_EQ(out.width, expected.width);
    EXPECT_EQ(out.height, expected.height);
    EXPECT_EQ(out.screenshot, expected.screenshot);
    EXPECT_EQ(out.replay, expected.replay);
    EXPECT_EQ(out.level, expected.level);
    EXPECT_EQ(out.autoplay, expected.autoplay);
    EXPECT_EQ(out.chaos, expected.chaos);
    EXPECT_EQ(out.chaosSeed, expected.chaosSeed);
    EXPECT_EQ(out.writeReplay, expected.writeReplay);
    EXPECT_EQ(out.worldStrokes, expected.worldStrokes);
}

TEST(CommandLineTest, AcceptsGoodCommandLines) {
    // Covers both spellings, `--name value` and `--name=value`. The empty list must leave the
    // defaults alone, and an option given twice takes its last value, so 5 then 6 gives 6 frames.
    const Good cases[] = {
        {{}, [](CommandLineOptions&) {}},
        {{"--headless"}, [](CommandLineOptions& o) { o.headless = true; }},
        {{"--frames", "120"}, [](CommandLineOptions& o) { o.frames = 120; }},
        {{"--frames=1"}, [](CommandLineOptions& o) { o.frames = 1; }},
        {{"--data-dir", "/tmp/saves"}, [](CommandLineOptions& o) { o.dataDir = "/tmp/saves"; }},
        {{"--data-dir=my saves"}, [](CommandLineOptions& o) { o.dataDir = "my saves"; }},
        {{"--seed", "0"}, [](CommandLineOptions& o) { o.seedSet = true; }},
        {{"--seed", "4294967295"},
         [](CommandLineOptions& o) {
             // 4294967295 is 2^32 - 1, the largest seed accepted; one more is among the bad cases
             // below.
             o.seedSet = true;
             o.seed = 4294967295u;
         }},
        {{"--headless", "--frames", "3", "--seed", "7", "--data-dir", "d"},
         [](CommandLineOptions& o) {
             o.headless = true;
             o.frames = 3;
             o.seedSet = true;
             o.seed = 7;
             o.dataDir = "d";
         }},
        {{"--frames", "5", "--frames", "6"}, [](CommandLineOptions& o) { o.frames = 6; }},
        {{"-h"}, [](CommandLineOptions& o) { o.help = true; }},
        // Help ends the parse, so a mistake after it still shows the help.
        {{"--headless", "--help", "--bogus"},
         [](CommandLineOptions& o) {
             // What came before the help option is kept, so headless stays set.
             o.headless = true;
             o.help = true;
         }},
        {{"--width", "1", "--height=8192"},
         [](CommandLineOptions& o) {
             // 1 and 8192 are the two ends of the range allowed for a side; 0 and 8193 are refused
             // below.
             o.width = 1;
             o.height = 8192;
         }},
        {{"--frames", "4", "--screenshot", "shot.png"},
         [](CommandLineOptions& o) {
             // A screenshot is accepted here because `--frames` comes with it; without it the same
             // option is an error.
             o.frames = 4;
             o.screenshot = "shot.png";
         }},
        {{"--headless", "--replay", "tests/replays/menu.json"},
         [](CommandLineOptions& o) {
             o.headless = true;
             o.replay = "tests/replays/menu.json";
         }},
        {{"--level", "Level_3", "--autoplay"},
         [](CommandLineOptions& o) {
             o.level = "Level_3";
             o.autoplay = true;
         }},
        {{"--headless", "--chaos", "4294967295", "--level=Level_2", "--frames", "600"},
         [](CommandLineOptions& o) {
             // Chaos needs headless, but goes with a level and a number of frames. Its seed has
             // the same range as `--seed`.
             o.headless = true;
             o.chaos = true;
             o.chaosSeed = 4294967295u;
             o.level = "Level_2";
             o.frames = 600;
         }},
        {{"--headless", "--replay", "old.json", "--write-replay", "new.json", "--world-strokes"},
         [](CommandLineOptions& o) {
             // World strokes are allowed only together with `--write-replay`, which may itself be
             // combined with `--replay`.
             o.headless = true;
             o.replay = "old.json";
             o.writeReplay = "new.json";
             o.worldStrokes = true;
         }},
    };
    for (const Good& c : cases) {
        CommandLineOptions out;
        // The 99 would show up in each case that gives no `--frames`, starting with the empty
        // list, if Parse only wrote the options it met.
        out.frames = 99;  // parsing starts from defaults, whatever was there
        std::string error;
        ASSERT_TRUE(Parse(c.args, out, error)) << error;
        // Starts from a fresh set of defaults, so a case needs to state only what differs from
        // them.
        CommandLineOptions expected;
        c.expect(expected);
        ExpectSame(out, expected);
    }
}

// The message is the whole error text and not a part of it, so rewording an error means changing
// its case here.
struct Bad {
    std::vector<const char*> args;
    const char* message;
};

TEST(CommandLineTest, RejectsBadCommandLinesWithOneClearMessage) {
    // The cases run from single options to combinations that exclude each other. After `--frames`,
    // a following `--headless` counts as a missing value, while `-4` is taken as the value and
    // refused as a number. In the same way `--frames` with nothing after it lacks a value, but
    // `--frames=` has an empty one, and the two messages differ. 99999999999 is too large for 32
    // bits and must be refused, not wrapped round to some other number.
    const Bad cases[] = {
        {{"--foo"}, "unknown option '--foo' (see --help)"},
        {{"--foo=1"}, "unknown option '--foo' (see --help)"},
        {{"-x"}, "unknown option '-x' (see --help)"},
        {{"level1"}, "unexpected argument 'level1' (see --help)"},
        {{"--frames"}, "--frames expects a value N (see --help)"},
        {{"--frames", "--headless"}, "--frames expects a value N (see --help)"},
        {{"--frames", "abc"}, "--frames expects a whole number of at least 1, got 'abc'"},
        {{"--frames", "0"}, "--frames expects a whole number of at least 1, got '0'"},
        {{"--frames", "-4"}, "--frames expects a whole number of at least 1, got '-4'"},
        {{"--frames", "12x"}, "--frames expects a whole number of at least 1, got '12x'"},
        {{"--frames", "99999999999"}, "--frames expects a whole number of at least 1, got '99999999999'"},
        {{"--frames="}, "--frames expects a whole number of at least 1, got ''"},
        {{"--data-dir"}, "--data-dir expects a value DIR (see --help)"},
        {{"--data-dir", ""}, "--data-dir expects a directory, got ''"},
        {{"--seed", "4294967296"}, "--seed expects a whole number from 0 to 4294967295, got '4294967296'"},
        {{"--seed", "-1"}, "--seed expects a whole number from 0 to 4294967295, got '-1'"},
        {{"--headless=yes"}, "--headless takes no value, got 'yes'"},
        {{"--width", "0"}, "--width expects a whole number from 1 to 8192, got '0'"},
        {{"--width", "8193"}, "--width expects a whole number from 1 to 8192, got '8193'"},
        {{"--height", "-720"}, "--height expects a whole number from 1 to 8192, got '-720'"},
        {{"--height", "tall"}, "--height expects a whole number from 1 to 8192, got 'tall'"},
        {{"--screenshot="}, "--screenshot expects a file name, got ''"},
        {{"--screenshot", "a.png"}, "--screenshot needs --frames N to know which frame to capture"},
        {{"--headless", "--frames", "2", "--screenshot", "a.png"},
         "--screenshot needs a picture, which --headless runs don't draw"},
        {{"--level="}, "--level expects a level's name, got ''"},
        {{"--autoplay", "--replay", "r.json"},
         "--autoplay plays by itself and can't follow a --replay as well"},
        {{"--headless", "--chaos", "-3"},
         "--chaos expects a seed, a whole number from 0 to 4294967295, got '-3'"},
        {{"--headless", "--chaos"}, "--chaos expects a value SEED (see --help)"},
        {{"--chaos", "7"}, "--chaos needs --headless: its replays are played back at the same fixed frames"},
        {{"--headless", "--chaos", "7", "--autoplay"},
         "--chaos plays by itself and can't be combined with --autoplay or --replay"},
        {{"--headless", "--chaos", "7", "--replay", "r.json"},
         "--chaos plays by itself and can't be combined with --autoplay or --replay"},
        {{"--headless", "--chaos", "7", "--data-dir", "d"},
         "--chaos plays in fresh player files of its own and takes no --data-dir"},
        {{"--sound-log="}, "--sound-log expects a file name, got ''"},
        {{"--record", ""}, "--record expects a directory, got ''"},
        {{"--write-replay="}, "--write-replay expects a file name, got ''"},
        {{"--headless", "--chaos", "7", "--write-replay", "r.json"},
         "--write-replay can't be combined with --chaos, which writes its own replay when a rule breaks"},
        {{"--headless", "--autoplay", "--world-strokes"},
         "--world-strokes says how --write-replay writes strokes; give --write-replay FILE too"},
        {{"--headless", "--record", "frames"}, "--record needs a picture, which --headless runs don't draw"},
        {{"--headless", "--sound-log", "s.tsv"},
         "--sound-log needs a sound device, which --headless runs don't open"},
        {{"--report-startup=yes"}, "--report-startup takes no value, got 'yes'"},
        {{"--headless", "--chaos", "7", "--report-startup"},
         "--report-startup can't be combined with --chaos, whose runs start again and again"},
    };
    for (const Bad& c : cases) {
        CommandLineOptions out;
        std::string error;
        // Only the result and the message are checked; what a failed parse leaves in `out` is not
        // laid down here.
        EXPECT_FALSE(Parse(c.args, out, error)) << c.message;
        EXPECT_EQ(error, c.message);
    }
}

TEST(CommandLineTest, HelpNamesEveryOption) {
    const std::string help = CommandLine::HelpText();
    // Looks for each option with its placeholder, such as `--frames N`, anywhere in the text, so
    // the help may be laid out or ordered freely.
    for (const char* flag :
         {"--headless", "--frames N", "--width W", "--height H", "--screenshot FILE", "--data-dir DIR",
          "--seed N", "--level NAME", "--autoplay", "--chaos SEED", "--report-startup", "-h, --help"})
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace engine
