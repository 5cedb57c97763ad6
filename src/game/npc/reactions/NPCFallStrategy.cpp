/*
 * Plays the enemy's fall and lets it pass through its hero for a set time. The two steps are
 * independent: without a hero collider the animation still plays, and without an animator the
 * collisions are still switched off.
 */
#include "game/npc/reactions/NPCFallStrategy.h"

#include "game/foundation/Timer.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Physics.h"

void NPCFallStrategy::Enable() {
    PlayAnimation();
    TemporatyShutdownCollider();
}

void NPCFallStrategy::PlayAnimation() const {
    const Body* body = _npc ? _npc->Body() : nullptr;
    engine::Animator* animator = body ? body->Animator() : nullptr;
    if (!animator || !_parameters) return;
    // The number goes in before the trigger, so it is already in place when the fall is set off.
    animator->SetInteger("Number", _parameters->CurrentAnimation());
    animator->SetTrigger("Fall");
}

void NPCFallStrategy::TemporatyShutdownCollider() const {
    NPCPrefab* npc = _npc.Get();
    const Body* body = npc ? npc->Body() : nullptr;
    engine::CapsuleCollider* own = body ? body->Collider() : nullptr;
    engine::CapsuleCollider* hero = HeroCollider();
    if (!own || !hero) return;
    engine::Physics::IgnoreCollision(*own, *hero);
    // Each fall starts a timer of its own, and the first to end already brings the collisions back.
    const engine::Ref<engine::CapsuleCollider> a = own;
    // Either collider may be gone when the timer ends, so the callback holds Refs and tests both.
    const engine::Ref<engine::CapsuleCollider> b = hero;
    npc->StartRoutine(Additions::Timer::Start(static_cast<float>(_defaultTimeShutdowCollider), [a, b] {
        if (a && b) engine::Physics::IgnoreCollision(*a, *b, false);
    }));
}
