/*
 * Registers the shared base of moving obstacles and files their preview copies under the Obstacle
 * family through `AddObstacle`.
 */
#include "game/level/DynamicObstacle.h"

#include "game/flows/shadow/ShadowContainer.h"

INK_REGISTER(Environment::Level::Obstacle::DynamicObstacle)

namespace {

const ShadowContainer::Filing obstacleCopies{
    ShadowContainer::Family::Obstacle,
    &ShadowContainer::FileAs<Environment::Level::Obstacle::DynamicObstacle, &ShadowContainer::AddObstacle>};

}  // namespace
