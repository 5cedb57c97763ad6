/*
 * Gives a patrol corner's position and rotation in world space, straight from its transform.
 */
#include "game/npc/patrol/PathPoint.h"

#include "platform/core/Transform.h"

glm::vec3 PathPoint::WorldPosition() const {
    return GetTransform().Position();
}

glm::quat PathPoint::WorldRotation() const {
    return GetTransform().Rotation();
}

INK_REGISTER(PathPoint)
