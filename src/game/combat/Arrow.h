#pragma once

#include "game/level/DynamicObstacle.h"
#include "platform/core/Event.h"
#include "platform/physics/Collider.h"

/// A crossbow bolt in flight: a moving obstacle of its flow (so it freezes with the real world while
/// the player draws and flies on ahead as a preview copy) whose trigger tells its parts what it
/// touched. Its flow tag is the one of the template it was shot from.
class Arrow : public Environment::Level::Obstacle::DynamicObstacle {
    INK_OBJECT(Arrow, Environment::Level::Obstacle::DynamicObstacle)

public:
    /// Raised from the physics step with the collider that entered the arrow's trigger; once the
    /// arrow is on its way out (its first contact destroys it) no more contacts are told.
    engine::Event<void(engine::Collider&)> Trigger;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
