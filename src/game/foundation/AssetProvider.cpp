/*
 * Looks up each asset by its fixed path on every call and stores no pointer, so a provider has no
 * state of its own. The pipeline path is compared with the engine's constant at compile time:
 * changing one without the other stops the build.
 */
#include "game/foundation/AssetProvider.h"

#include <string_view>

#include "game/foundation/AssetConstants.h"
#include "platform/render/Material.h"
#include "platform/render/RenderPipelineAsset.h"
#include "platform/scene/Assets.h"

// The render-scale code reaches the same settings through the engine's own path.
static_assert(std::string_view(AssetConstants::RenderPipeline) == engine::RenderPipelineAsset::ResourcePath);

engine::RenderPipelineAsset* AssetProvider::RenderPipeline() const {
    return engine::Assets::Load<engine::RenderPipelineAsset>(AssetConstants::RenderPipeline);
}

// The material is the cache's shared object, so a change made through this pointer reaches its
// other users.
engine::Material* AssetProvider::MaterialAfterDeath() const {
    return engine::Assets::Load<engine::Material>(AssetConstants::MaterialAfterDeath);
}

engine::Material* AssetProvider::MaterialCommonOpaque() const {
    return engine::Assets::Load<engine::Material>(AssetConstants::MaterialCommonOpaque);
}

engine::Material* AssetProvider::MaterialCommonTransparent() const {
    return engine::Assets::Load<engine::Material>(AssetConstants::MaterialCommonTransparent);
}
