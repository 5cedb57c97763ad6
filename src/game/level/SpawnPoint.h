#pragma once

#include "game/foundation/IPoint.h"
#include "platform/core/Component.h"

/// Where the level's hero is spawned: the pose of its own transform.
class SpawnPoint : public engine::Component, public IPoint {
    INK_OBJECT(SpawnPoint, engine::Component)

public:
    glm::vec3 WorldPosition() const override;
    glm::quat WorldRotation() const override;
};
