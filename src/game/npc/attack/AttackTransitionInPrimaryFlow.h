#pragma once

#include "game/foundation/IUpdateableTransition.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/npc/attack/AttackParameters.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace StateMachines::Humanoids::NPC::Transition::Attack {

/// A real enemy attacks once the real hero's body is within its reach (at most MinDistanceToAttack).
class AttackTransitionInPrimaryFlow : public ::StateMachines::IUpdateableTransition {
public:
    AttackTransitionInPrimaryFlow(NPCPrefab& npc, AttackParameters& parameters);

    /// Takes the hero's body as the target the first time; later enables keep it.
    void Enable() override;
    void Disable() override {}
    /// Asks to fire at every physics step while the hero is in reach; never asks not to.
    void Update() override;

private:
    engine::Ref<engine::Transform> _target;
    engine::Ref<NPCPrefab> _npc;
    engine::Ref<AttackParameters> _parameters;
};

}  // namespace StateMachines::Humanoids::NPC::Transition::Attack
