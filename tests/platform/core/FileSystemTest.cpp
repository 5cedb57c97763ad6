/*
 * Checks file reads and writes, the clean-up of temporaries, path joining and the choice of data
 * directory against the real POSIX file system. Fixture tests work in a scratch directory of their
 * own, which SetUp empties and creates and TearDown deletes; Entries lists a directory so that a
 * test can check for leftovers as well as for contents. The data directory, the environment, the
 * file-size limit and the signal handling belong to the whole process, so the tests that change
 * them put them back before the next one runs.
 */
#include "platform/core/FileSystem.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test runs that go on side by side apart, and the test name keeps
        // tests within one process apart.
        _root =
            fs::temp_directory_path() / ("inkstride-fs-" + std::to_string(::getpid()) + "-" + info->name());
        // A crashed run that had the same process id may have left files here; removing a path
        // that doesn't exist is no error.
        fs::remove_all(_root);
        fs::create_directories(_root);
    }
    void TearDown() override {
        fs::remove_all(_root);
        FileSystem::SetDataDirectory({});
    }

    // Names of everything in a directory, so a test can see that no temporary file was left behind.
    static std::set<std::string> Entries(const fs::path& directory) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory))
            names.insert(entry.path().filename().string());
        return names;
    }

    fs::path _root;
};

TEST_F(FileSystemTest, WriteThenReadGivesTheExactBytes) {
    const fs::path file = _root / "nested" / "deeper" / "CharactersData.json";
    // The length must be given because the text holds a NUL, at which the one-argument constructor
    // would stop after 9 bytes. It adds up as 7 bytes of JSON, CR and LF, the NUL, 20 bytes of
    // tail and the literal's own terminator: 31.
    const std::string bytes("{\"a\":1}\r\n\0tail without newline", 31);
    std::string error;
    ASSERT_TRUE(FileSystem::WriteAll(file, bytes, &error)) << error;
    EXPECT_EQ(FileSystem::ReadAll(file), bytes);

    ASSERT_TRUE(FileSystem::WriteAll(file, "", &error)) << error;
    EXPECT_EQ(FileSystem::ReadAll(file), "");
    EXPECT_EQ(Entries(file.parent_path()), (std::set<std::string>{"CharactersData.json"}));
}

TEST_F(FileSystemTest, ReadAllFailsOnMissingFilesAndDirectories) {
    EXPECT_EQ(FileSystem::ReadAll(_root / "missing.json"), std::nullopt);
    // A directory needs its own check, since POSIX lets one be opened for reading and fails only
    // at the read.
    EXPECT_EQ(FileSystem::ReadAll(_root), std::nullopt);
    EXPECT_FALSE(FileSystem::Exists(_root / "missing.json"));
    EXPECT_TRUE(FileSystem::Exists(_root));
}

TEST_F(FileSystemTest, FailedWriteLeavesTheOldFile) {
    const fs::path file = _root / "LevelsData.json";
    ASSERT_TRUE(FileSystem::WriteAll(file, "old", nullptr));

    // A full disk in miniature: the file-size limit makes the write fail part-way (and as root too).
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, whose default action ends the process. With the
    // signal ignored, the write call returns an error that WriteAll can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again without privileges.
    tiny.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    std::string error;
    // The result is only stored here and judged after limit and handler are back, because the
    // 8-byte limit applies to any file this process writes, a test report included.
    const bool written = FileSystem::WriteAll(file, std::string(4096, 'x'), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("LevelsData.json"), std::string::npos) << error;
    EXPECT_EQ(FileSystem::ReadAll(file), "old");
    // The half-written data must not stay behind under another name either.
    EXPECT_EQ(Entries(_root), (std::set<std::string>{"LevelsData.json"}));
}

TEST_F(FileSystemTest, WriteFailsCleanlyWhenThePathCannotHoldAFile) {
    const fs::path directory = _root / "SettingsData.json";
    fs::create_directories(directory / "inside");
    const fs::path plainFile = _root / "plain";
    ASSERT_TRUE(FileSystem::WriteAll(plainFile, "x", nullptr));

    // The first target is an existing directory with something in it; the second needs a directory
    // where a regular file stands. The error string is declared inside the loop, so the second
    // case can't pass on the first one's message.
    for (const fs::path& target : {directory, plainFile / "child.json"}) {
        std::string error;
        EXPECT_FALSE(FileSystem::WriteAll(target, "new", &error)) << target;
        EXPECT_FALSE(error.empty()) << target;
    }
    // The inner directory still being there shows that the target wasn't cleared to make room for
    // the file.
    EXPECT_TRUE(fs::is_directory(directory / "inside"));
    EXPECT_EQ(FileSystem::ReadAll(plainFile), "x");
    EXPECT_EQ(Entries(_root), (std::set<std::string>{"SettingsData.json", "plain"}));
}

TEST_F(FileSystemTest, ReadAllNeverWaitsOnAFifoAndStopsAtItsLimit) {
    const fs::path fifo = _root / "SettingsData.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A plain blocking open of a FIFO for reading sleeps until some process opens the write end,
    // so a mistake here shows up as a hung test, not as a failed check.
    EXPECT_EQ(FileSystem::ReadAll(fifo), std::nullopt);  // nothing ever writes to it

    const fs::path file = _root / "LevelsData.json";
    ASSERT_TRUE(FileSystem::WriteAll(file, "0123456789", nullptr));
    bool truncated = false;
    EXPECT_EQ(FileSystem::ReadAll(file, 4, &truncated), "0123");
    EXPECT_TRUE(truncated);
    // The limit equals the size, which still counts as a whole read: the flag means that bytes
    // were left over. It holds true from the call before, so ReadAll has to write false as well as
    // true.
    EXPECT_EQ(FileSystem::ReadAll(file, 10, &truncated), "0123456789");
    EXPECT_FALSE(truncated);
}

TEST_F(FileSystemTest, ASaveKeepsTheFilesMode) {
    const fs::path file = _root / "SettingsData.json";
    ASSERT_TRUE(FileSystem::WriteAll(file, "old", nullptr));
    // The mode is set explicitly before each save, so the umask in force when the file was first
    // made plays no part. Mode 0444 also shows that a save goes through when the file itself has
    // no write bit.
    for (const fs::perms mode : {fs::perms(0444), fs::perms(0600), fs::perms(0640)}) {
        fs::permissions(file, mode);
        ASSERT_TRUE(FileSystem::WriteAll(file, "new", nullptr));
        EXPECT_EQ(fs::status(file).permissions(), mode);
    }
    EXPECT_EQ(FileSystem::ReadAll(file), "new");
}

TEST_F(FileSystemTest, StartUpRemovesOnlyTheTemporariesOfSavesWhoseProcessIsGone) {
    // A child that has exited and been reaped: its pid names no process now.
    const pid_t child = ::fork();
    // _exit skips the exit handlers and the flushing of output buffers copied from the parent,
    // which could otherwise print test output twice.
    if (child == 0) ::_exit(0);
    int status = 0;
    // The child has to be reaped, because a zombie keeps its process id and would still look alive
    // to a probe by id.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string dead = std::to_string(child);
    // The parent process is running and isn't this one, so its file shows that the temporaries of
    // other live processes are spared too.
    const std::string alive = std::to_string(::getppid());
    // Only the first two names fit a dead save: target name, ".tmp.", dead process id, dot,
    // number. The others each miss on one point: a live process, a real save, no process id, a
    // suffix that isn't a number, and no target name in front.
    const std::string names[] = {"LevelsData.json.tmp." + dead + ".0",
                                 "SettingsData.json.tmp." + dead + ".17",
                                 "LevelsData.json.tmp." + alive + ".0",
                                 "LevelsData.json",
                                 "notes.tmp.txt",
                                 "LevelsData.json.tmp." + dead + ".x",
                                 ".tmp." + dead + ".0"};
    for (const std::string& name : names) ASSERT_TRUE(FileSystem::WriteAll(_root / name, "x", nullptr));
    EXPECT_EQ(FileSystem::RemoveStaleTemporaries(_root), 2);
    EXPECT_EQ(Entries(_root), (std::set<std::string>{"LevelsData.json.tmp." + alive + ".0", "LevelsData.json",
                                                     "notes.tmp.txt", "LevelsData.json.tmp." + dead + ".x",
                                                     ".tmp." + dead + ".0"}));
}

TEST(FileSystemJoinTest, KeepsNamesInsideTheDirectory) {
    EXPECT_EQ(FileSystem::Join("/data", "LevelsData.json"), fs::path("/data/LevelsData.json"));
    // The path operator / would drop "/data" for an absolute right-hand side and give
    // "/etc/passwd"; Join has to keep the base directory in front.
    EXPECT_EQ(FileSystem::Join("/data", "/etc/passwd"), fs::path("/data/etc/passwd"));
}

// Sets or unsets one environment variable for the lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // The old value is copied at once, because the pointer from getenv may stop being valid
        // when the variable is changed.
        if (const char* old = std::getenv(name)) _old = old;
        Apply(value);
    }
    // A variable that wasn't set before is unset again, not left behind with some value.
    ~ScopedEnv() { Apply(_old ? _old->c_str() : nullptr); }

private:
    void Apply(const char* value) {
        if (value)
            ::setenv(_name, value, 1);
        else
            ::unsetenv(_name);
    }
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(FileSystemDataDirectoryTest, ResolvesOverrideThenXdgThenHome) {
    struct Case {
        const char* override;
        const char* xdg;  // nullptr: unset
        const char* expected;
    };
    // An override wins over both variables, and a relative XDG_DATA_HOME is passed over in favour
    // of HOME, just like an unset one.
    const Case cases[] = {
        {"", nullptr, "/home/player/.local/share/inkstride"},
        {"", "/xdg/data", "/xdg/data/inkstride"},
        {"", "relative/data", "/home/player/.local/share/inkstride"},
        {"", "", "/home/player/.local/share/inkstride"},
        {"/chosen", "/xdg/data", "/chosen"},
    };
    const ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        // Declared inside the loop, so the variable is restored after each case, while HOME stays
        // replaced for the whole table.
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        FileSystem::SetDataDirectory(c.override);
        EXPECT_EQ(FileSystem::DataDirectory(), fs::path(c.expected)) << "xdg=" << (c.xdg ? c.xdg : "(unset)");
    }
    FileSystem::SetDataDirectory({});
}

}  // namespace
}  // namespace engine
