#pragma once

#include <string>

#include "game/humanoids/HealthContainer.h"
#include "game/humanoids/IDamageable.h"
#include "game/humanoids/IDisarmable.h"
#include "game/humanoids/InkContainer.h"
#include "game/humanoids/Ragdoll.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

/// The part of a humanoid that everything else talks to: its health, ink, physics body, capsule,
/// animator and ragdoll, and the game's only receiver of damage.
class Body : public engine::Component, public IDamageable {
    INK_OBJECT(Body, engine::Component)

public:
    /// A collision with the body's collider began.
    engine::Event<void(const engine::Collision&)> Collision;
    /// Raised after every ApplyDamage, once the new health has been announced.
    engine::Event<void()> AppDamage;

    static void Reflect(engine::FieldList<Body>& f);

    /// The main body; movement code drives it with MovePosition and MoveRotation.
    engine::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }
    engine::CapsuleCollider* Collider() const { return _collider.Get(); }
    /// The hero's ink; none on enemies.
    ::InkContainer* InkContainer() const { return _inkContainer.Get(); }
    ::HealthContainer* HealthContainer() const { return _healthContainer.Get(); }
    engine::Animator* Animator() const { return _animator.Get(); }
    ::Ragdoll* Ragdoll() const { return _ragdoll.Get(); }
    /// The weapons' controller of an enemy that fights hand to hand; none on the hero and on enemies
    /// without melee weapons.
    IDisarmable* NpcAttack() const { return _npcAttack.Get(); }

    const std::string& Tag() const override;
    /// Takes `damage` off the health (announced through ChangeValueHealth), then raises AppDamage.
    /// A body at or below zero is hurt all the same: every listener copes with repeated deaths.
    void ApplyDamage(float damage) override;

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Ref<::HealthContainer> _healthContainer;
    engine::Ref<::InkContainer> _inkContainer;
    engine::Ref<::Ragdoll> _ragdoll;
    engine::Ref<IDisarmable> _npcAttack;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::CapsuleCollider> _collider;
    engine::Ref<engine::Animator> _animator;
};
