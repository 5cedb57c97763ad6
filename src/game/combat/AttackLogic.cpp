#include "game/combat/AttackLogic.h"

#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"

AttackLogic::AttackLogic(CharacterPrefab& character, Environment::Area& area)
    : _character(&character), _area(&area) {}

void AttackLogic::PlayAnimation(const engine::Collider& other) const {
    const CharacterPrefab* character = _character.Get();
    const Body* body = character ? character->Body() : nullptr;
    engine::Animator* animator = body ? body->Animator() : nullptr;
    if (!animator) return;
    const float dy = other.GetTransform().Position().y - body->GetTransform().Position().y;
    // A height that is not a number counts as level: the comparison is false.
    animator->SetInteger(Number, dy > 0.0f ? 0 : 1);
    animator->SetTrigger(Attack);
}
