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
inline void WritePlayerAssets(const testing_support::TestAssets& files, const std::vector<Entry>& heroes,
                              const std::vector<Entry>& levels, bool settingsOn = true) {
    std::string heroRefs, levelRefs;
    for (const Entry& hero : heroes) {
        files.Write("resources/Characters/" + hero.name + ".json",
                    R"({"type": "Character", "fields": {"_isUse": )" +
                        std::string(hero.flag ? "true" : "false") + "}}");
        heroRefs +=
            (heroRefs.empty() ? "" : ", ") + std::string(R"({"asset": "Characters/)") + hero.name + "\"}";
    }
    for (const Entry& level : levels) {
        files.Write("resources/Levels/" + level.name + ".json",
                    R"({"type": "Level", "fields": {"_ink": 10, "_passed": )" +
                        std::string(level.flag ? "true" : "false") + "}}");
        levelRefs +=
            (levelRefs.empty() ? "" : ", ") + std::string(R"({"asset": "Levels/)") + level.name + "\"}";
    }
    files.Write("resources/User/UserProgress.json", R"({"type": "UserProgress", "fields": {"_character": [)" +
                                                        heroRefs + R"(], "_levels": [)" + levelRefs + "]}}");
    files.Write("resources/User/UserGameData.json",
                R"({"type": "UserGameData", "fields": {"_progress": {"asset": "User/UserProgress"}}})");
    const std::string on = settingsOn ? "true" : "false";
    files.Write("resources/User/UserSettings.json", R"({"type": "UserSettings", "fields": {"_music": )" + on +
                                                        R"(, "_sound": )" + on + R"(, "_vibration": )" + on +
                                                        "}}");
    files.Write("resources/Audio/Mixer.json", R"({"type": "AudioMixer", "fields": {
        "_groups": ["Master", "Music", "Sound"],
        "_exposedParameters": [{"name": "Music", "group": "Music", "value": 5},
                               {"name": "Sound", "group": "Sound", "value": 5}]}})");
}

/// A fresh player data directory for one test; the default one is back when it goes.
class DataDirectory {
public:
    DataDirectory() {
        _dir = std::filesystem::temp_directory_path() /
               ("inkstride-data-" + std::to_string(::getpid()) + "-" + std::to_string(++Counter()));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        engine::FileSystem::SetDataDirectory(_dir);
    }
    ~DataDirectory() {
        engine::FileSystem::SetDataDirectory({});
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    std::filesystem::path Path(const std::string& name) const { return _dir / name; }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::optional<std::string> Read(const std::string& name) const {
        return engine::FileSystem::ReadAll(Path(name));
    }
    /// Names of the files in the directory.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    static int& Counter() {
        static int c = 0;
        return c;
    }
    std::filesystem::path _dir;
};

using LogCapture = testing_support::LogCapture;

/// A full disk in miniature while it lives: a write past `bytes` fails (for root too).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = _saved;
        tiny.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _saved{};
    void (*_previousHandler)(int) = nullptr;
};

}  // namespace level_test
