#pragma once

#include <optional>

#include "game/level/DataSettings.h"
#include "game/level/LoaderData.h"

/// Reads the settings file.
class LoadDataSettings : public LoaderData {
public:
    /// A settings record is under a hundred bytes; hand edits may add spacing, not this much.
    static constexpr size_t MaxSettingsBytes = 64u << 10;

    explicit LoadDataSettings(std::filesystem::path path) : LoaderData(std::move(path)) {}

    /// The file's record; all switches on without a file; nothing (with a warning) when the file
    /// exists but holds no usable record, so the caller keeps what it has.
    std::optional<DataSettings> Load() const;
};
