/*
 * While enabled, it listens for colliders entering the attraction area and passes the transform of
 * one that counts as a hero on the Shadow layer to StartFollowing. Disable takes back exactly the
 * subscription Enable made.
 */
#include "game/bonuses/ink/FollowTargetInSecondaryFlow.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace Bonuses::Ink::FollowTarget {

void FollowTargetInSecondaryFlow::Enable() {
    if (Environment::Area* area = _area.Get())
        area->_areaEnter.Subscribe(this, &FollowTargetInSecondaryFlow::OnAreaEnter);
}

void FollowTargetInSecondaryFlow::Disable() {
    if (Environment::Area* area = _area.Get())
        area->_areaEnter.Unsubscribe(this, &FollowTargetInSecondaryFlow::OnAreaEnter);
}

void FollowTargetInSecondaryFlow::OnAreaEnter(engine::Collider& collider) {
    if (IsHeroOnLayer(collider, Shadow)) StartFollowing(collider.GetTransform());
}

}  // namespace Bonuses::Ink::FollowTarget
