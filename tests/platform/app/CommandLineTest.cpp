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
    // expected: {headless, frames, dataDir, seedSet, seed, help}
    const Good cases[] = {
        {{}, {false, -1, "", false, 0, false}},
        {{"--headless"}, {true, -1, "", false, 0, false}},
        {{"--frames", "120"}, {false, 120, "", false, 0, false}},
        {{"--frames=1"}, {false, 1, "", false, 0, false}},
        {{"--data-dir", "/tmp/saves"}, {false, -1, "/tmp/saves", false, 0, false}},
        {{"--data-dir=my saves"}, {false, -1, "my saves", false, 0, false}},
        {{"--seed", "0"}, {false, -1, "", true, 0, false}},
        {{"--seed", "4294967295"}, {false, -1, "", true, 4294967295u, false}},
        {{"--headless", "--frames", "3", "--seed", "7", "--data-dir", "d"}, {true, 3, "d", true, 7, false}},
        {{"--frames", "5", "--frames", "6"}, {false, 6, "", false, 0, false}},
        {{"-h"}, {false, -1, "", false, 0, true}},
        // Help ends the parse, so a mistake after it still shows the help.
        {{"--headless", "--help", "--bogus"}, {true, -1, "", false, 0, true}},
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
    for (const char* flag : {"--headless", "--frames N", "--data-dir DIR", "--seed N", "-h, --help"})
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace engine
