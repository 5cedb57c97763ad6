#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Files on disk: where player files live, and reading and writing whole files.
class FileSystem {
public:
    /// The directory for player files: the one set with SetDataDirectory, else
    /// $XDG_DATA_HOME/inkstride when XDG_DATA_HOME is an absolute path, else ~/.local/share/inkstride.
    static std::filesystem::path DataDirectory();
    /// An empty path goes back to the default.
    static void SetDataDirectory(const std::filesystem::path& directory);

    /// The game's assets folder: the one set with SetAssetsRoot, else $INKSTRIDE_ASSETS, else the
    /// first "assets" beside or above the program (or in the working directory, or the source tree)
    /// that holds a ProjectSettings.json.
    static std::filesystem::path AssetsRoot();
    /// An empty path goes back to looking for it.
    static void SetAssetsRoot(std::filesystem::path root);

    static bool Exists(const std::filesystem::path& path);

    /// The file's bytes exactly, or nothing when it cannot be read (missing, not a regular file, …).
    /// A FIFO, socket or device is never read (opening it cannot block). At most `maxBytes` are read;
    /// `truncated` (if given) tells whether the file holds more.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path,
                                              std::size_t maxBytes = static_cast<std::size_t>(-1),
                                              bool* truncated = nullptr);

    /// Replaces the file with these bytes so that a crash or a failure at any point leaves either
    /// the old file or the new one, never a mix. Creates missing parent directories. On failure the
    /// old file is untouched, *error (if given) says why, and the result is false.
    static bool WriteAll(const std::filesystem::path& path, std::string_view bytes, std::string* error);

    /// Removes the temporary files that saves by processes no longer running left in `directory`
    /// (killed mid-save): only names of the form WriteAll gives them ("<file>.tmp.<pid>.<n>").
    /// Called at start-up, before this process saves anything. Returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& directory);

    /// How many WriteAll calls have failed in this process so far.
    static int FailedWrites();

    /// `name` below `directory`; a leading root in `name` is dropped so the result stays inside.
    static std::filesystem::path Join(const std::filesystem::path& directory,
                                      const std::filesystem::path& name);
};

}  // namespace engine
