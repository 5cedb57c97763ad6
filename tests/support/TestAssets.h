#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

namespace testing_support {

/// A throw-away assets folder holding the project's settings plus whatever files a test writes.
/// Worlds created while it lives read their scenes, prefabs and resources from it.
class TestAssets {
public:
    TestAssets();
    ~TestAssets();
    TestAssets(const TestAssets&) = delete;
    TestAssets& operator=(const TestAssets&) = delete;
    /// Writes `text` to a file relative to the assets folder ("scenes/A.json").
    void Write(const std::string& relative, const std::string& text) const;
    const std::filesystem::path& Dir() const { return _dir; }
    /// Copies the game's own assets in: the named folders ("prefabs", "resources"), or all of them
    /// when none is named, so a test can add or replace files beside the real ones.
    void CopyShipped(std::initializer_list<const char*> folders = {}) const;

private:
    std::filesystem::path _dir;
    std::filesystem::path _previous;
};

}  // namespace testing_support
