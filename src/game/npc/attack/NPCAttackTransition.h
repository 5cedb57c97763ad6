/*
 * Declares a transition that owns one per-flow check, steps it, and passes its answer on to the
 * state machine.
 */
#pragma once

#include <memory>

#include "game/foundation/IUpdateableTransition.h"
#include "game/foundation/Transition.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/npc/attack/AttackParameters.h"
#include "platform/core/Ref.h"

namespace StateMachines::Humanoids::NPC::Transition::Attack {

/// Leads an enemy into its attack once its target is in reach, checked every physics step.
class NPCAttackTransition : public ::StateMachines::Transition {
    INK_OBJECT(NPCAttackTransition, ::StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<NPCAttackTransition>& f);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnPhysicsStep() override;

private:
    // Picks the check by the enemy's flow; null when a ref is missing or the flow is neither
    // Primary nor Secondary.
    std::unique_ptr<::StateMachines::IUpdateableTransition> RegisterAttackTransition();
    // Called by the check, and only between activation and deactivation.
    void OnChangeValueTransition(bool value);

    engine::Ref<NPCPrefab> _npc;
    engine::Ref<AttackParameters> _parameters;
    // Null until OnCreated; kept across activations, so a check can hold on to the target it has
    // found.
    std::unique_ptr<::StateMachines::IUpdateableTransition> _transition;
};

}  // namespace StateMachines::Humanoids::NPC::Transition::Attack
