#include "game/flows/shadow/Shadow.h"

#include "game/foundation/GlobalGameState.h"
#include "platform/core/Log.h"

namespace {

// The missing container is told once a run (once a test).
bool reported = false;
const GlobalGameState::Part globalReset{[] { reported = false; }};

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
