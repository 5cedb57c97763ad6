#pragma once

#include "game/foundation/IPoint.h"
#include "platform/core/Component.h"

/// One corner of an enemy's patrol, placed in the level scene: the pose of its own transform.
class PathPoint : public engine::Component, public IPoint {
    INK_OBJECT(PathPoint, engine::Component)

public:
    glm::vec3 WorldPosition() const override;
    glm::quat WorldRotation() const override;
};
