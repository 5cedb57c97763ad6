/*
 * Adds the wall to the Arena on activation and takes it out on deactivation.
 */
#include "game/level/Wall.h"

#include "game/level/Arena.h"
#include "platform/core/World.h"

namespace Environment::Level {

void Wall::OnActivated() {
    engine::World::Current().GetSystem<Arena>().Add(*this);
}

void Wall::OnDeactivated() {
    // When Find gives no Arena there is nothing to leave.
    if (Arena* arena = Arena::Find()) arena->Remove(*this);
}

}  // namespace Environment::Level

INK_REGISTER(Environment::Level::Wall)
