#include "game/humanoids/Body.h"

#include "platform/core/GameObject.h"

const std::string& Body::Tag() const {
    return GetGameObject().Tag();
}

void Body::ApplyDamage(float damage) {
    _healthContainer->SetHealth(_healthContainer->Health() - damage);
    AppDamage.Raise();
}

void Body::OnCollisionEnter(const engine::Collision& collision) {
    Collision.Raise(collision);
}

INK_REGISTER(Body)
