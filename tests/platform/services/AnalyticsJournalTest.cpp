#include "platform/services/AnalyticsJournal.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "game/level/PlayerDataTestSupport.h"
#include "platform/services/AnalyticsTestSupport.h"
#include "platform/services/AttributionSdk.h"
#include "platform/services/NullEventAnalyticsClient.h"
#include "platform/services/ProgressionSdk.h"
#include "platform/services/SocialSdk.h"

namespace engine {
namespace {

using analytics_test::JournalLines;

// Members are destroyed in reverse order, so the recorder stops listening to the log before the
// data directory object goes.
class AnalyticsJournalTest : public ::testing::Test {
protected:
    level_test::DataDirectory data;
    analytics_test::LogRecorder log;
};

TEST_F(AnalyticsJournalTest, EachStandInCallIsOneLineNamingItsServiceAndTime) {
    AnalyticsJournal journal;
    NullEventAnalyticsClient client(journal);
    // Apart from logs, the options set here differ from the defaults that the second row expects,
    // so a setting that failed to reach the journal would show. Of the key itself only its
    // presence is written, as apiKeySet.
    EventAnalyticsConfiguration configuration("key-that-stays-private");
    configuration.sessionTimeoutSeconds = 30;
    configuration.logs = false;
    configuration.handleFirstActivationAsUpdate = true;
    configuration.statisticsSending = false;
    configuration.locationTracking = false;

    // The calls are wrapped in functions so that each runs inside the loop, between two counts of
    // the journal's lines. The expected text leaves out the time, which changes from run to run.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { client.ActivateWithConfiguration(configuration); },
         R"({"service":"events","kind":"activate","apiKeySet":true,"sessionTimeout":30,"logs":false,)"
         R"("handleFirstActivationAsUpdate":true,"statisticsSending":false,"locationTracking":false})"},
        {[&] { client.ActivateWithConfiguration(EventAnalyticsConfiguration("")); },
         R"({"service":"events","kind":"activate","apiKeySet":false,"sessionTimeout":10,"logs":false,)"
         R"("handleFirstActivationAsUpdate":false,"statisticsSending":true,"locationTracking":true})"},
        {[&] { client.ResumeSession(); }, R"({"service":"events","kind":"resumeSession"})"},
        {[&] { client.PauseSession(); }, R"({"service":"events","kind":"pauseSession"})"},
        {[&] { client.ReportEvent("Level_1_Completed"); },
         R"({"service":"events","kind":"event","name":"Level_1_Completed"})"},
        {[&] { client.ReportError("boom", "it broke", "at frame 3"); },
         R"({"service":"events","kind":"error","name":"boom","description":"it broke","stackTrace":"at frame 3"})"},
        {[] { SocialSdk::ActivateApp(); }, R"({"service":"social","kind":"activateApp"})"},
        {[] { SocialSdk::LogAppEvent("Level_1_Completed"); },
         R"({"service":"social","kind":"appEvent","name":"Level_1_Completed"})"},
        {[] { ProgressionSdk::Initialize(); }, R"({"service":"progression","kind":"initialize"})"},
        {[] { ProgressionSdk::NewProgressionEvent(ProgressionStatus::Complete, "Level_2_Completed"); },
         R"({"service":"progression","kind":"progression","status":"complete","name":"Level_2_Completed"})"},
        {[] { ProgressionSdk::NewProgressionEvent(ProgressionStatus::Fail, "Level_2"); },
         R"({"service":"progression","kind":"progression","status":"fail","name":"Level_2"})"},
        {[] { AttributionSdk::Log("Level_3_Completed", "Level_3_Completed"); },
         R"({"service":"attribution","kind":"log","method":"Level_3_Completed","message":"Level_3_Completed"})"},
    };
    // UTC to the millisecond, as "2026-12-25T02:40:07.123Z": '9' stands for any digit.
    const auto isoUtc = [](const std::string& time) {
        const std::string shape = "9999-99-99T99:99:99.999Z";
        if (time.size() != shape.size()) return false;
        // At index 4 the shape has '-', which must match exactly; at index 0 it has '9', so a
        // digit will do. The cast is needed because isdigit is undefined for negative values,
        // which a plain char can have.
        for (size_t i = 0; i < shape.size(); ++i)
            if (shape[i] == '9' ? !std::isdigit(static_cast<unsigned char>(time[i])) : time[i] != shape[i])
                return false;
        return true;
    };
    for (const auto& [call, expected] : cases) {
        // The journal is not emptied between rows, so a call is judged by the one line it adds.
        const size_t before = JournalLines().size();
        call();
        auto lines = JournalLines();
        ASSERT_EQ(lines.size(), before + 1) << expected;
        auto& line = lines.back();
        // An ordered_json object keeps its keys in file order, so the last entry is the last key
        // on the line. With the time removed, the rest can be compared as text, key order
        // included.
        ASSERT_EQ(std::prev(line.end()).key(), "time") << line.dump();
        EXPECT_TRUE(isoUtc(line["time"].get<std::string>())) << line.dump();
        line.erase("time");
        EXPECT_EQ(line.dump(), expected);
    }
    EXPECT_TRUE(log.messages.empty()) << "with its logs off the client writes no log line";
}

TEST_F(AnalyticsJournalTest, AnyNameStaysOnItsOwnLine) {
    AnalyticsJournal journal;
    NullEventAnalyticsClient client(journal);
    // Pairs of the name reported and the name read back. Quotes and line breaks return unchanged
    // because JSON escapes them. The byte FF cannot occur in UTF-8 and comes back as the
    // replacement character U+FFFD, whose bytes are EF BF BD.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"plain", "plain"},
        {"quote \" and backslash \\", "quote \" and backslash \\"},
        {"two\nlines\r\n", "two\nlines\r\n"},
        {"Уровень_1 ✓", "Уровень_1 ✓"},
        {"bad \xff byte", "bad \xEF\xBF\xBD byte"},
    };
    for (const auto& [name, recorded] : names) client.ReportEvent(name);
    const auto lines = JournalLines();
    // A line break written raw would split its entry and raise this count.
    ASSERT_EQ(lines.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(lines[i]["name"], names[i].second);
}

TEST_F(AnalyticsJournalTest, AppendsAfterEarlierRunsAndMakesTheDataDirectory) {
    AnalyticsJournal journal;
    NullEventAnalyticsClient client(journal);
    const auto nested = data.Path("not/yet/there");
    // The journal was built before the directory changed, so its path must be looked up when it
    // writes, not fixed at construction. None of the nested folders has been made by the test.
    FileSystem::SetDataDirectory(nested);
    client.ReportEvent("first run");
    const auto firstRun = FileSystem::ReadAll(nested / AnalyticsJournal::FileName);
    ASSERT_TRUE(firstRun);

    client.ReportEvent("second run");
    const auto both = FileSystem::ReadAll(nested / AnalyticsJournal::FileName);
    ASSERT_TRUE(both);
    // The first run's bytes must survive unchanged at the front of the file.
    EXPECT_EQ(both->substr(0, firstRun->size()), *firstRun);
    EXPECT_EQ(analytics_test::JournalCalls(),
              (std::vector<std::string>{"events:event:first run", "events:event:second run"}));
    FileSystem::SetDataDirectory(data.Path(""));
}

TEST_F(AnalyticsJournalTest, AFailedWriteLeavesNoPartOfItsLineAndWarnsOncePerJournal) {
    AnalyticsJournal journal;
    NullEventAnalyticsClient client(journal);
    client.ReportEvent("kept");
    const auto before = FileSystem::ReadAll(AnalyticsJournal::Path());
    ASSERT_TRUE(before);
    {
        // Room for a few bytes more, not for a whole line.
        level_test::FileSizeLimit limit(before->size() + 16);
        // Neither line fits into the 16 bytes left, since the opening {"service":"events" alone
        // takes 19. Two writes fail, yet just one warning is expected.
        client.ReportEvent(std::string(200, 'x'));
        client.ReportError("boom", "boom", "");
    }
    // Compares the whole file, so even a fragment of a failed line would be noticed. It would also
    // spoil the next entry, which is appended straight after "kept".
    EXPECT_EQ(FileSystem::ReadAll(AnalyticsJournal::Path()), before);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);

    client.ReportEvent("after");
    EXPECT_EQ(analytics_test::JournalCalls(),
              (std::vector<std::string>{"events:event:kept", "events:event:after"}));

    // A journal of its own has not warned yet.
    FileSystem::SetDataDirectory(data.Path("analytics.jsonl/below-a-file"));
    // A directory cannot be made below a file, so all three appends fail. The new journal warns on
    // its first failure and stays quiet on its second, and the old one has already warned: 1 + 1 =
    // 2.
    AnalyticsJournal other;
    other.Append("events", "event");
    other.Append("events", "event");
    journal.Append("events", "event");
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    FileSystem::SetDataDirectory(data.Path(""));
}

TEST_F(AnalyticsJournalTest, LinesFromManyThreadsStayWholeAndInEachThreadsOrder) {
    AnalyticsJournal journal;
    NullEventAnalyticsClient client(journal);
    constexpr int threads = 8, perThread = 100;
    std::vector<std::thread> writers;
    // The thread number is captured by value because the loop goes on changing t while the threads
    // run. The 3,000 characters of padding make each line long, which gives interleaved writes a
    // chance to show as broken lines.
    for (int t = 0; t < threads; ++t)
        writers.emplace_back([&client, t] {
            for (int i = 0; i < perThread; ++i)
                client.ReportEvent(std::to_string(t) + ":" + std::to_string(i) + ":" +
                                   std::string(3000, 'p'));
        });
    for (auto& writer : writers) writer.join();

    // Holds, for each thread, the number its next line must carry. Lines of different threads may
    // mix freely, but each thread's own must count up from 0.
    std::vector<int> next(threads, 0);
    const auto lines = JournalLines();
    ASSERT_EQ(lines.size(), static_cast<size_t>(threads * perThread));
    for (const auto& line : lines) {
        const std::string name = line["name"];
        // stoi stops at the first character that is not a digit: "3:17:ppp" gives 3, and what
        // follows the first colon gives 17.
        const int t = std::stoi(name);
        EXPECT_EQ(std::stoi(name.substr(name.find(':') + 1)), next[t]++) << "thread " << t;
    }
}

}  // namespace
}  // namespace engine
