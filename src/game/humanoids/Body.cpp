/*
 * Passes damage on to the health container and repeats the engine's collision callback as an
 * event, so other objects can subscribe to it.
 */
#include "game/humanoids/Body.h"

#include "platform/core/GameObject.h"

void Body::Reflect(engine::FieldList<Body>& f) {
    f.Add("_healthContainer", &Body::_healthContainer)
        .Add("_inkContainer", &Body::_inkContainer)
        .Add("_ragdoll", &Body::_ragdoll)
        .Add("_npcAttack", &Body::_npcAttack)
        .Add("_rigidbody", &Body::_rigidbody)
        .Add("_collider", &Body::_collider)
        .Add("_animator", &Body::_animator);
}

const std::string& Body::Tag() const {
    return GetGameObject().Tag();
}

void Body::ApplyDamage(float damage) {
    // The difference is not clamped here: 30 health and 50 damage hand -20 to SetHealth.
    _healthContainer->SetHealth(_healthContainer->Health() - damage);
    AppDamage.Raise();
}

void Body::OnCollisionEnter(const engine::Collision& collision) {
    Collision.Raise(collision);
}

INK_REGISTER(Body)
