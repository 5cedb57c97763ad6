#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/IUpdateableTransition.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/npc/attack/AttackParameters.h"
#include "game/path/PointsContainer.h"
#include "platform/core/Ref.h"

namespace StateMachines::Humanoids::NPC::Transition::Attack {

/// A preview copy attacks once it is within reach of the last point the player has drawn, the point
/// its chase runs to; with nothing drawn yet it measures to the world's origin.
class AttackTransitionInSecondaryFlow : public ::StateMachines::IUpdateableTransition {
public:
    AttackTransitionInSecondaryFlow(NPCPrefab& npc, AttackParameters& parameters);

    void Enable() override;
    void Disable() override;
    void Update() override;

private:
    void OnAddingPoint(const glm::vec3& point);

    engine::Ref<PointsContainer> _container;
    glm::vec3 _targetPoint{0.0f};
    engine::Ref<NPCPrefab> _npc;
    engine::Ref<AttackParameters> _parameters;
};

}  // namespace StateMachines::Humanoids::NPC::Transition::Attack
