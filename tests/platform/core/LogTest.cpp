/*
 * Checks the two ways a log message leaves: as a prefixed line on stderr and through registered
 * callbacks. Echo switch, minimum level and callbacks are shared by the whole process, so TearDown
 * resets the first two, and a test removes its callbacks by the id that AddCallback returned.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

class LogTest : public ::testing::Test {
protected:
    void TearDown() override {
        Log::SetEcho(true);
        Log::SetMinimumEchoLevel(LogLevel::Info);
    }
};

TEST_F(LogTest, EchoesEachLevelWithItsPrefix) {
    const std::vector<std::pair<LogLevel, std::string>> cases{
        {LogLevel::Info, "inkstride: saved\n"},
        {LogLevel::Warning, "inkstride: warning: saved\n"},
        {LogLevel::Error, "inkstride: error: saved\n"},
        {LogLevel::Exception, "inkstride: exception: saved\n"},
    };
    // Capturing starts and stops within each pass, so one level's line can't mix with the next.
    for (const auto& [level, expected] : cases) {
        ::testing::internal::CaptureStderr();
        Log::Write(level, "saved");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), expected);
    }
}

TEST_F(LogTest, EchoSettingsSilenceStderrButNotCallbacks) {
    std::vector<std::pair<LogLevel, std::string>> received;
    // The callback refers to a local vector and has to be removed before that vector goes away. It
    // copies the text because a string_view doesn't keep its characters alive.
    const int id = Log::AddCallback([&](LogLevel level, std::string_view message) {
        received.emplace_back(level, std::string(message));
    });

    ::testing::internal::CaptureStderr();
    // The minimum is inclusive: "at" has exactly this level and is echoed, "below" is not. Turning
    // echo off then mutes even the higher Exception level.
    Log::SetMinimumEchoLevel(LogLevel::Error);
    Log::Warning("below");
    Log::Error("at");
    Log::SetEcho(false);
    Log::Exception("muted");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "inkstride: error: at\n");

    Log::RemoveCallback(id);
    Log::Info("after removal");
    const std::vector<std::pair<LogLevel, std::string>> expected{
        {LogLevel::Warning, "below"}, {LogLevel::Error, "at"}, {LogLevel::Exception, "muted"}};
    EXPECT_EQ(received, expected);
}

TEST_F(LogTest, EveryCallbackGetsEveryMessageAndMayLog) {
    Log::SetEcho(false);
    std::vector<std::string> first, second;
    const int a = Log::AddCallback([&](LogLevel level, std::string_view message) {
        first.emplace_back(message);
        // Logging again only for Exception ends the recursion: the relayed Info comes back to this
        // callback and goes no further.
        if (level == LogLevel::Exception) Log::Info("relayed");
    });
    const int b = Log::AddCallback([&](LogLevel, std::string_view message) { second.emplace_back(message); });

    Log::Exception("boom");
    Log::RemoveCallback(a);
    Log::RemoveCallback(b);

    // The nested message is delivered in full before the outer one continues. The first callback
    // gets "boom" and logs "relayed", which reaches both callbacks, and only then does the second
    // one get "boom".
    EXPECT_EQ(first, (std::vector<std::string>{"boom", "relayed"}));
    EXPECT_EQ(second, (std::vector<std::string>{"relayed", "boom"}));
}

}  // namespace
}  // namespace engine
