#include "game/npc/chase/FollowTargetTransition.h"

#include "game/foundation/VectorExtension.h"
#include "platform/core/Transform.h"

namespace StateMachines::Humanoids::NPC::Transition::FollowTarget {

bool FollowTargetTransition::Near(const glm::vec3& target) const {
    const NPCPrefab* npc = _npc.Get();
    const ::Body* body = npc ? npc->Body() : nullptr;
    const FollowTargetParameters* parameters = _parameters.Get();
    if (!body || !parameters) return false;
    return VectorExtension::Distance(body->GetTransform().Position(), target) <=
           parameters->MaxDistanceToTarget();
}

void FollowTargetTransition::StopLooking() {
    if (!_update) return;
    if (NPCPrefab* npc = _npc.Get()) npc->StopRoutine(_update);
    _update = {};
}

}  // namespace StateMachines::Humanoids::NPC::Transition::FollowTarget
