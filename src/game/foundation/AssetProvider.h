#pragma once

class UserGameData;
class UserProgress;

namespace engine {
class Material;
class RenderPipelineAsset;
}  // namespace engine

/// Hands out the shared data assets by their fixed paths. Every read goes to the asset cache, which
/// keeps one object per path, so all providers see the same assets. A read returns nullptr (with a
/// logged error) when its asset can't be loaded.
class AssetProvider {
public:
    /// The render pipeline's settings.
    engine::RenderPipelineAsset* RenderPipeline() const;
    /// The shared player data.
    ::UserGameData* UserGameData() const;
    /// The shared progress.
    ::UserProgress* UserProgress() const;
    /// The gray a dead hero is painted with.
    engine::Material* MaterialAfterDeath() const;
    /// The solid look of preview copies, and of real objects once a preview has ended.
    engine::Material* MaterialCommonOpaque() const;
    /// The see-through look of the real objects while a preview runs.
    engine::Material* MaterialCommonTransparent() const;
};
