#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What each fuzz target feeds one input to: the game's own readers, as they read files from disk.
/// The regression test replays the files of tests/fuzz/<target>/ through the same entries, so a
/// crash once found stays found in the normal build.
class FuzzEntries {
public:
    /// The targets by name ("scene", "prefab", …), in the order scripts/fuzz runs them.
    static const std::vector<std::string>& Targets();
    /// Feeds `input` to the reader of `target`; false for an unknown target name.
    static bool Run(std::string_view target, std::string_view input);
    /// Ends the world the entries share and puts the assets folder back (the regression test does,
    /// so the tests after it see the game as before).
    static void Reset();

    static void Scene(std::string_view input);
    static void Prefab(std::string_view input);
    /// Data assets, animation clips and animator controllers all come in through the asset reader;
    /// their targets differ by the shipped files they start from.
    static void DataAsset(std::string_view input);
    static void LevelsFile(std::string_view input);
    static void HeroesFile(std::string_view input);
    static void SettingsFile(std::string_view input);
    static void Replay(std::string_view input);
    /// The input's NUL-separated parts are the arguments after the program name.
    static void CommandLine(std::string_view input);
};
