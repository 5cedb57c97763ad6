#include "game/npc/death/DeathState.h"

#include "platform/anim/Animator.h"

namespace StateMachines::Humanoids::NPC::State::Death {

void DeathState::MakeKinematic() const {
    const Body* body = _npc ? _npc->Body() : nullptr;
    if (!body) return;
    if (engine::CapsuleCollider* collider = body->Collider()) collider->SetIsTrigger(true);
    if (engine::Rigidbody* rigidbody = body->Rigidbody()) rigidbody->SetIsKinematic(true);
}

void DeathState::StopNPC() const {
    NPCPrefab* npc = _npc.Get();
    if (!npc) return;
    // Called from inside the machine's own switch into this state: the machine stops here and
    // records this state as its last.
    if (::StateMachine* machine = npc->StateMachine()) machine->DisableStateMachine();
    npc->DisableCreateShadow();
}

void DeathState::TriggerDeath() const {
    const Body* body = _npc ? _npc->Body() : nullptr;
    engine::Animator* animator = body ? body->Animator() : nullptr;
    if (!animator || !_parameters) return;
    animator->SetInteger("Number", static_cast<int>(_parameters->Value()));
    animator->SetTrigger("Dead");
}

}  // namespace StateMachines::Humanoids::NPC::State::Death
