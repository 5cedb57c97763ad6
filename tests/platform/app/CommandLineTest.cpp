#include "platform/app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

bool Parse(std::vector<const char*> args, CommandLineOptions& out, std::string& error) {
    args.insert(args.begin(), "inkstride");
    return CommandLine::Parse(static_cast<int>(args.size()), args.data(), out, error);
}

struct Good {
    std::vector<const char*> args;
    CommandLineOptions expected;
};

TEST(CommandLineTest, AcceptsGoodCommandLines) {
    // expected: {headless, frames, dataDir, seedSet, seed, help, width, height, screenshot}
    const Good cases[] = {
        {{}, {false, -1, "", false, 0, false, 1280, 720, ""}},
        {{"--headless"}, {true, -1, "", false, 0, false, 1280, 720, ""}},
        {{"--frames", "120"}, {false, 120, "", false, 0, false, 1280, 720, ""}},
        {{"--frames=1"}, {false, 1, "", false, 0, false, 1280, 720, ""}},
        {{"--data-dir", "/tmp/saves"}, {false, -1, "/tmp/saves", false, 0, false, 1280, 720, ""}},
        {{"--data-dir=my saves"}, {false, -1, "my saves", false, 0, false, 1280, 720, ""}},
        {{"--seed", "0"}, {false, -1, "", true, 0, false, 1280, 720, ""}},
        {{"--seed", "4294967295"}, {false, -1, "", true, 4294967295u, false, 1280, 720, ""}},
        {{"--headless", "--frames", "3", "--seed", "7", "--data-dir", "d"},
         {true, 3, "d", true, 7, false, 1280, 720, ""}},
        {{"--frames", "5", "--frames", "6"}, {false, 6, "", false, 0, false, 1280, 720, ""}},
        {{"-h"}, {false, -1, "", false, 0, true, 1280, 720, ""}},
        // Help ends the parse, so a mistake after it still shows the help.
        {{"--headless", "--help", "--bogus"}, {true, -1, "", false, 0, true, 1280, 720, ""}},
        {{"--width", "1", "--height=8192"}, {false, -1, "", false, 0, false, 1, 8192, ""}},
        {{"--frames", "4", "--screenshot", "shot.png"},
         {false, 4, "", false, 0, false, 1280, 720, "shot.png"}},
    };
    for (const Good& c : cases) {
        CommandLineOptions out;
        out.frames = 99;  // parsing starts from defaults, whatever was there
        std::string error;
        ASSERT_TRUE(Parse(c.args, out, error)) << error;
        EXPECT_EQ(out.headless, c.expected.headless);
        EXPECT_EQ(out.frames, c.expected.frames);
        EXPECT_EQ(out.dataDir, c.expected.dataDir);
        EXPECT_EQ(out.seedSet, c.expected.seedSet);
        EXPECT_EQ(out.seed, c.expected.seed);
        EXPECT_EQ(out.help, c.expected.help);
        EXPECT_EQ(out.width, c.expected.width);
        EXPECT_EQ(out.height, c.expected.height);
        EXPECT_EQ(out.screenshot, c.expected.screenshot);
    }
}

struct Bad {
    std::vector<const char*> args;
    const char* message;
};

TEST(CommandLineTest, RejectsBadCommandLinesWithOneClearMessage) {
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
    };
    for (const Bad& c : cases) {
        CommandLineOptions out;
        std::string error;
        EXPECT_FALSE(Parse(c.args, out, error)) << c.message;
        EXPECT_EQ(error, c.message);
    }
}

TEST(CommandLineTest, HelpNamesEveryOption) {
    const std::string help = CommandLine::HelpText();
    for (const char* flag : {"--headless", "--frames N", "--width W", "--height H", "--screenshot FILE",
                             "--data-dir DIR", "--seed N", "-h, --help"})
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace engine
