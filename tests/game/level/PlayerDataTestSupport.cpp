/*
 * Builds what the player data tests run on: asset files with known flags, a private data directory
 * and a cap on file size. WritePlayerAssets lays down the assets a test then loads, while
 * DataDirectory points the engine's FileSystem at a new temporary folder for its lifetime.
 * FileSizeLimit changes process-wide state, so it belongs in a narrow scope around the save that
 * should fail.
 */
#include "game/level/PlayerDataTestSupport.h"

#include <algorithm>
#include <fstream>

#include <csignal>
#include <unistd.h>

#include "platform/core/FileSystem.h"

namespace level_test {

void WritePlayerAssets(const testing_support::TestAssets& files, const std::vector<Entry>& heroes,
                       const std::vector<Entry>& levels, bool settingsOn) {
    std::string heroRefs, levelRefs;
    for (const Entry& hero : heroes) {
        files.Write("resources/Characters/" + hero.name + ".json",
                    R"({"type": "Character", "fields": {"_isUse": )" +
                        std::string(hero.flag ? "true" : "false") + "}}");
        // The separator goes in front once the text is non-empty, so Knight and Archer give
        // {"asset": "Characters/Knight"}, {"asset": "Characters/Archer"}. Names go in unescaped
        // and must hold no quote or backslash.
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

namespace {
int& DirectoryCounter() {
    static int c = 0;
    return c;
}
}  // namespace

DataDirectory::DataDirectory() {
    // The process id keeps test processes running side by side apart; the counter separates
    // directories within one process.
    _dir = std::filesystem::temp_directory_path() /
           ("inkstride-data-" + std::to_string(::getpid()) + "-" + std::to_string(++DirectoryCounter()));
    // An ended process with the same id may have left files here.
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir);
    engine::FileSystem::SetDataDirectory(_dir);
}

DataDirectory::~DataDirectory() {
    engine::FileSystem::SetDataDirectory({});
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
}

void DataDirectory::Write(const std::string& name, const std::string& bytes) const {
    // Binary mode keeps line ends as given, and the temporary stream closes the file at the end of
    // the statement.
    std::ofstream(Path(name), std::ios::binary) << bytes;
}

std::optional<std::string> DataDirectory::Read(const std::string& name) const {
    return engine::FileSystem::ReadAll(Path(name));
}

std::vector<std::string> DataDirectory::Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &_saved);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored first, the write fails with an error the code under test can handle.
    _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = _saved;
    // The hard limit stays as it was, since an unprivileged process could not raise it again.
    tiny.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &_saved);
    std::signal(SIGXFSZ, _previousHandler);
}

}  // namespace level_test
