/*
 * Ties the area's enter event to this variant's own handler, which starts the flight only for a
 * hero body on the Character layer.
 */
#include "game/bonuses/ink/FollowTargetInPrimaryFlow.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace Bonuses::Ink::FollowTarget {

void FollowTargetInPrimaryFlow::Enable() {
    if (Environment::Area* area = _area.Get())
        area->_areaEnter.Subscribe(this, &FollowTargetInPrimaryFlow::OnAreaEnter);
}

// Names the same object and method as Enable(), the pair that identifies the subscription to
// remove.
void FollowTargetInPrimaryFlow::Disable() {
    if (Environment::Area* area = _area.Get())
        area->_areaEnter.Unsubscribe(this, &FollowTargetInPrimaryFlow::OnAreaEnter);
}

void FollowTargetInPrimaryFlow::OnAreaEnter(engine::Collider& collider) {
    if (IsHeroOnLayer(collider, Character)) StartFollowing(collider.GetTransform());
}

}  // namespace Bonuses::Ink::FollowTarget
