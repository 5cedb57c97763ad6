#include "game/npc/death/DeathStateInPrimaryFlow.h"

#include "game/foundation/RendererExtension.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/core/ProjectSettings.h"

namespace StateMachines::Humanoids::NPC::State::Death {

DeathStateInPrimaryFlow::DeathStateInPrimaryFlow(NPCPrefab& npc, DeathParameters& parameters,
                                                 AssetProvider provider)
    : DeathState(npc, parameters, provider) {
    parameters.SetRandomParameters();
}

void DeathStateInPrimaryFlow::Enable() {
    MakeKinematic();
    DisableNPC();
    SetNewMaterial();
    PlayAnimation();
}

void DeathStateInPrimaryFlow::PlayAnimation() const {
    const Body* body = _npc ? _npc->Body() : nullptr;
    // A death during a preview would otherwise play at the slowed world's speed.
    if (engine::Animator* animator = body ? body->Animator() : nullptr) animator->SetSpeed(1.0f);
    TriggerDeath();
}

void DeathStateInPrimaryFlow::DisableNPC() const {
    NPCPrefab* npc = _npc.Get();
    if (!npc) return;
    StopNPC();
    // Off the enemies' layer: what the layer settings keep for living enemies no longer meets it.
    if (Body* body = npc->Body())
        body->GetGameObject().SetLayer(engine::World::Current().Settings().NameToLayer(Default));
    npc->SetEnabled(false);
}

void DeathStateInPrimaryFlow::SetNewMaterial() const {
    if (!_npc) return;
    RendererExtension::SetMaterial(_npc->Renderer(), _provider.MaterialAfterDeath());
}

}  // namespace StateMachines::Humanoids::NPC::State::Death
