/*
 * Tells the hero's solid body from other colliders: triggers are refused first, then the object
 * must carry an IDamageable with the hero's tag.
 */
#include "game/bonuses/ink/BonusBody.h"

#include "game/humanoids/IDamageable.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace Bonuses::Ink {

namespace {
constexpr const char* kCharacter = "Character";
}  // namespace

bool BonusBody::IsHeroBody(const engine::Collider& collider) {
    if (collider.IsTrigger()) return false;
    const IDamageable* damageable = collider.GetGameObject().GetComponent<IDamageable>();
    return damageable && damageable->Tag() == kCharacter;
}

}  // namespace Bonuses::Ink
