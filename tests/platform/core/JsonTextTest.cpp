/*
 * Checks that JSON text is parsed, measured for nesting and read from disk with failures handed
 * back as messages, not exceptions. Parse refuses text nested deeper than 256 levels, which Depth
 * is there to measure, and ReadFile adds limits on what kind and size of file it accepts.
 */
#include "platform/core/JsonText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

TEST(JsonTextTest, EveryKindOfBadTextIsAMessageNotAThrow) {
    // Byte positions count from 1: in {"x": 1e400} six bytes come before the number, so it's
    // reported at byte 7. Text that breaks off is reported one past its end. The 257 open braces
    // are bad syntax too, yet the depth message wins.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"x": 1e400})", "a number out of range (1e400) at byte 7"},
        {R"([-1e400])", "a number out of range (-1e400) at byte 2"},
        {R"({"x": )", "not valid JSON at byte 7"},
        {"\xff", "not valid JSON at byte 1"},
        {std::string(30000, '[') + std::string(30000, ']'), "nested more than 256 levels deep"},
        {std::string(257, '{'), "nested more than 256 levels deep"},
    };
    for (const auto& [text, message] : cases) {
        nlohmann::json out;
        std::string why;
        EXPECT_FALSE(JsonText::Parse(text, out, why)) << text.substr(0, 40);
        EXPECT_EQ(why, message);
    }
}

TEST(JsonTextTest, DepthCountsBracketsOutsideStringsOnly) {
    EXPECT_EQ(JsonText::Depth(R"({"a": [[1], {"b": "[[[{{{"}]})", 100), 3);
    // The escaped quote doesn't end the string, so the three brackets after it are text; the outer
    // and the inner array make 2.
    EXPECT_EQ(JsonText::Depth(R"(["\"[[[", []])", 100), 2);
    // The answer is one more than the limit, enough to tell "too deep" without scanning the rest.
    EXPECT_EQ(JsonText::Depth("[[[[[[[[", 3), 4) << "stops counting past the limit";
    nlohmann::json out;
    std::string why;
    // Exactly 256 levels pass; the table above shows 257 being refused.
    const std::string deepest = std::string(256, '[') + std::string(256, ']');
    EXPECT_TRUE(JsonText::Parse(deepest, out, why)) << why;
}

TEST(JsonTextTest, ReadFileRefusesFifosAndFilesLargerThanAllowed) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("inkstride-json-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto fifo = dir / "Level.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The temporary stream is flushed and closed at the end of this statement, so the 102 bytes
    // (two brackets and 100 spaces) are on disk before the reads below.
    std::ofstream(dir / "Big.json") << "[" << std::string(100, ' ') << "]";
    nlohmann::json out;
    std::string error;
    EXPECT_FALSE(JsonText::ReadFile(fifo, 1 << 20, out, error)) << "and it returns at once, nobody writes";
    EXPECT_EQ(error, fifo.string() + ": can't open the file");
    EXPECT_FALSE(JsonText::ReadFile(dir / "Big.json", 50, out, error));
    EXPECT_NE(error.find("Big.json: larger than"), std::string::npos) << error;
    // The limit is inclusive: 102 bytes are allowed and the file has 102.
    EXPECT_TRUE(JsonText::ReadFile(dir / "Big.json", 102, out, error)) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
