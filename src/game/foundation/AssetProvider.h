#pragma once

#include "game/foundation/AssetConstants.h"
#include "platform/scene/Assets.h"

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
    /// The shared player data. The player-data classes belong to the level code above this folder, so
    /// this accessor and the next are templates over the class: each is built where its caller has
    /// the class complete (any caller that reads the data does), and foundation needs only the names.
    template <class Data = ::UserGameData>
    Data* UserGameData() const {
        return engine::Assets::Load<Data>(AssetConstants::UserGameData);
    }
    /// The shared progress.
    template <class Data = ::UserProgress>
    Data* UserProgress() const {
        return engine::Assets::Load<Data>(AssetConstants::UserProgress);
    }
    /// The gray a dead hero is painted with.
    engine::Material* MaterialAfterDeath() const;
    /// The solid look of preview copies, and of real objects once a preview has ended.
    engine::Material* MaterialCommonOpaque() const;
    /// The see-through look of the real objects while a preview runs.
    engine::Material* MaterialCommonTransparent() const;
};
