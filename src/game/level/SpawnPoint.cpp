/*
 * Reads the transform on each call, so moving the object moves the spawn pose.
 */
#include "game/level/SpawnPoint.h"

#include "platform/core/Transform.h"

glm::vec3 SpawnPoint::WorldPosition() const {
    return GetTransform().Position();
}

glm::quat SpawnPoint::WorldRotation() const {
    return GetTransform().Rotation();
}

INK_REGISTER(SpawnPoint)
