#pragma once

#include <array>
#include <filesystem>

#include "game/autoplay/Invariant.h"

/// The player's files, whenever one is written and after the last save, hold what the game reads
/// back: one well-formed record a line, none damaged.
class PlayerFilesValid final : public Invariant {
public:
    std::string_view Name() const override { return "player-files-valid"; }
    std::optional<std::string> Check(const PlayFacts& facts) override;
    std::optional<std::string> CheckAtEnd() override;

    /// What is wrong with the player file `name` in the data directory; nothing when it is sound or
    /// not written yet.
    static std::optional<std::string> Problem(const char* name);

private:
    /// The files' times of writing when last looked at, so each version is read once.
    std::array<std::filesystem::file_time_type, 3> _seen{};
};
