#pragma once

#include <filesystem>
#include <string_view>

/// Base of the writers of the player's files. Each save replaces the whole file safely: after a
/// failure (a full disk, an unwritable directory) the previous file is still there, unchanged.
class SaverData {
public:
    virtual ~SaverData() = default;

    /// Writes the file; false, with an error logged that names the file, when it could not be written.
    virtual bool Save() const = 0;

protected:
    explicit SaverData(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& Path() const { return _path; }
    bool Write(std::string_view text) const;

private:
    std::filesystem::path _path;
};
