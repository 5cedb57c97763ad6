#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

/// A humanoid's health: one unbounded number whose every write is announced, because death, hit
/// reactions, effects, the kill counter and the level outcome all hang on it.
class HealthContainer : public engine::Component {
    INK_OBJECT(HealthContainer, engine::Component)

public:
    /// The new health, after it is stored.
    engine::Event<void(float)> ChangeValueHealth;

    static void Reflect(engine::FieldList<HealthContainer>& f);

    float Health() const { return _health; }
    /// Stores `health` and raises ChangeValueHealth, also when the value is unchanged.
    void SetHealth(float health);

private:
    float _health = 0.0f;
};
