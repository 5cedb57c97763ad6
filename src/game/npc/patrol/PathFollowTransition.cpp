#include "game/npc/patrol/PathFollowTransition.h"

#include "game/foundation/VectorExtension.h"
#include "platform/core/Transform.h"

namespace StateMachines::Humanoids::NPC::Transition::PathFollow {

bool PathFollowTransition::FarFrom(const glm::vec3& target) const {
    const NPCPrefab* npc = _npc.Get();
    const ::Body* body = npc ? npc->Body() : nullptr;
    const auto* parameters = _parameters.Get();
    if (!body || !parameters) return false;
    return VectorExtension::Distance(body->GetTransform().Position(), target) >
           parameters->MaxDistanceToTarget();
}

}  // namespace StateMachines::Humanoids::NPC::Transition::PathFollow
