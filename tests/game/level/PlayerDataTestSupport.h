#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "support/LogCapture.h"
#include "support/TestAssets.h"

namespace level_test {

/// A hero or level asset of a test's own progress: its asset name and its flag as authored.
struct Entry {
    std::string name;
    bool flag = false;
};

/// Writes "User/UserProgress" with these heroes and levels (assets "Characters/<name>" and
/// "Levels/<name>", without templates), "User/UserGameData", "User/UserSettings" with every switch
/// `settingsOn`, and an "Audio/Mixer" whose two parameters start at 5 dB, a value loading never sets.
void WritePlayerAssets(const testing_support::TestAssets& files, const std::vector<Entry>& heroes,
                       const std::vector<Entry>& levels, bool settingsOn = true);

/// A fresh player data directory for one test; the default one is back when it goes.
class DataDirectory {
public:
    DataDirectory();
    ~DataDirectory();
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;
    std::filesystem::path Path(const std::string& name) const { return _dir / name; }
    void Write(const std::string& name, const std::string& bytes) const;
    std::optional<std::string> Read(const std::string& name) const;
    /// Names of the files in the directory.
    std::vector<std::string> Files() const;

private:
    std::filesystem::path _dir;
};

using LogCapture = testing_support::LogCapture;

/// A full disk in miniature while it lives: a write past `bytes` fails (for root too).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _saved{};
    void (*_previousHandler)(int) = nullptr;
};

}  // namespace level_test
