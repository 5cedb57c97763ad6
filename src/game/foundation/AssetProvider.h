#pragma once

class UserGameData;
class UserProgress;

/// Hands out the shared data assets by their fixed paths. Every read goes to the asset cache, which
/// keeps one object per path, so all providers see the same assets.
class AssetProvider {
public:
    /// The shared player data, or nullptr (with a logged error) when it can't be loaded.
    ::UserGameData* UserGameData() const;
    /// The shared progress, or nullptr (with a logged error) when it can't be loaded.
    ::UserProgress* UserProgress() const;
};
