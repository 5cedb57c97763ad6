#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "platform/scene/Assets.h"

namespace testing_support {

/// A throw-away assets folder holding the project's settings plus whatever files a test writes.
/// Worlds created while it lives read their scenes, prefabs and resources from it.
class TestAssets {
public:
    TestAssets() {
        const auto real = engine::Assets::Root();
        _dir = std::filesystem::temp_directory_path() /
               ("inkstride-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++Counter()));
        // A folder of this name can only be left over from a dead process that had our pid.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        std::filesystem::copy_file(real / "ProjectSettings.json", _dir / "ProjectSettings.json");
        _previous = real;
        engine::Assets::SetRoot(_dir);
    }
    ~TestAssets() {
        engine::Assets::SetRoot({});
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    /// Writes `text` to a file relative to the assets folder ("scenes/A.json").
    void Write(const std::string& relative, const std::string& text) const {
        const auto path = _dir / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    const std::filesystem::path& Dir() const { return _dir; }
    /// Copies the game's own assets in: the named folders ("prefabs", "resources"), or all of them
    /// when none is named, so a test can add or replace files beside the real ones.
    void CopyShipped(std::initializer_list<const char*> folders = {}) const {
        const auto options =
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing;
        if (folders.size() == 0) std::filesystem::copy(_previous, _dir, options);
        for (const char* folder : folders) std::filesystem::copy(_previous / folder, _dir / folder, options);
    }

private:
    static int& Counter() {
        static int c = 0;
        return c;
    }
    std::filesystem::path _dir;
    std::filesystem::path _previous;
};

}  // namespace testing_support
