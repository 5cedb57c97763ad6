#include "game/flows/shadow/Shadow.h"

#include "game/foundation/AssetProvider.h"
#include "game/foundation/GlobalGameState.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"

namespace {

// The missing container is told once a run (once a test).
bool reported = false;
// Weak: they read as none once their world's assets are gone, and are looked up again.
engine::Ref<engine::Material> opaque;
engine::Ref<engine::Material> transparent;
const GlobalGameState::Part globalReset{[] {
    reported = false;
    opaque.Reset();
    transparent.Reset();
}};

}  // namespace

ShadowContainer* ShadowRegistry::Container() {
    ShadowContainer* container = ShadowContainer::Instance();
    if (!container && !reported) {
        reported = true;
        engine::Log::Error("no ShadowContainer in the loaded scenes, so slowing the world shows no preview");
    }
    return container;
}

void ShadowRegistry::Register(engine::GameObject& obj) {
    if (ShadowContainer* container = Container()) container->AddCopy(obj);
}

engine::Material* ShadowRegistry::OpaqueMaterial() {
    if (!opaque) opaque.Reset(AssetProvider().MaterialCommonOpaque());
    return opaque.Get();
}

engine::Material* ShadowRegistry::TransparentMaterial() {
    if (!transparent) transparent.Reset(AssetProvider().MaterialCommonTransparent());
    return transparent.Get();
}
