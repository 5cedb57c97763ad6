/*
 * Holds what both flows' attacks share: the test whether a blow may land and the choice of swing.
 * The derived logics call CanStrike first, then PlayAnimation, then apply the damage.
 */
#include "game/combat/AttackLogic.h"

#include "game/foundation/ColliderExtension.h"
#include "game/humanoids/Body.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"

AttackLogic::AttackLogic(CharacterPrefab& character, Environment::Area& area)
    : _character(&character), _area(&area) {}

namespace {
// A body without a health container never counts as fallen.
bool Fallen(const Body& body) {
    const HealthContainer* health = body.HealthContainer();
    return health && health->Health() <= 0.0f;
}
}  // namespace

bool AttackLogic::CanStrike(const engine::Collider& other) const {
    const CharacterPrefab* character = _character.Get();
    const Body* hero = character ? character->Body() : nullptr;
    if (!hero || Fallen(*hero)) return false;
    // Stays true when no Body is found on `other`, so only a body known to have fallen refuses the
    // blow.
    bool alive = true;
    ColliderExtension::HandleComponent<Body>(other, [&](const Body& body) { alive = !Fallen(body); });
    return alive;
}

void AttackLogic::PlayAnimation(const engine::Collider& other) const {
    const CharacterPrefab* character = _character.Get();
    const Body* body = character ? character->Body() : nullptr;
    engine::Animator* animator = body ? body->Animator() : nullptr;
    if (!animator) return;
    const float dy = other.GetTransform().Position().y - body->GetTransform().Position().y;
    // A height that is not a number counts as level: the comparison is false.
    animator->SetInteger(Number, dy > 0.0f ? 0 : 1);
    // Set after the integer, so the variant is already in place when the trigger starts the
    // attack.
    animator->SetTrigger(Attack);
}
