#pragma once

#include <filesystem>

class UserProgress;

/// Carries the shared progress ("User/UserProgress") between runs, in two files of the player's data
/// directory.
class ProgressDataSystem {
public:
    ProgressDataSystem() = delete;

    static constexpr const char* PathToUserProgress = "User/UserProgress";
    static constexpr const char* PathToHeroesData = "CharactersData.json";
    static constexpr const char* PathToLevelsData = "LevelsData.json";

    /// Writes the heroes' file, then the levels' file. Each is written even when the other fails;
    /// true only when both were written.
    static bool SaveData();
    /// Reads the heroes' file, then the levels' file, into the shared progress.
    static void LoadData();

private:
    static UserProgress* _progress();
    static std::filesystem::path _characterDataPath();
    static std::filesystem::path _levelsDataPath();
};
