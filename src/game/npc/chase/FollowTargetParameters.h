#pragma once

#include "platform/core/Component.h"

/// An enemy's chase, from scene data.
class FollowTargetParameters : public engine::Component {
    INK_OBJECT(FollowTargetParameters, engine::Component)

public:
    static void Reflect(engine::FieldList<FollowTargetParameters>& f);

    /// The chase speed until the enemy's flow first changes.
    float SpeedMovement() const { return _speedMovement; }
    /// How fast the body turns toward what it chases.
    float SpeedRotation() const { return _speedRotation; }
    /// Where the enemy stops short of what it chases.
    float MinDistanceToTarget() const { return _minDistanceToTarget; }
    /// The hero distance at or below which the chase begins.
    float MaxDistanceToTarget() const { return _maxDistanceToTarget; }

private:
    float _speedMovement = 0.0f;
    float _speedRotation = 0.0f;
    float _minDistanceToTarget = 0.0f;
    float _maxDistanceToTarget = 0.0f;
};
