/*
 * Carries out the death of a preview copy in one pass: collisions off, animation triggered,
 * machine and enemy component stopped, then the materials replaced. Unlike the primary variant it
 * leaves the animator's speed and the body's layer untouched.
 */
#include "game/npc/death/DeathStateInSecondaryFlow.h"

#include "game/foundation/MaterialExtension.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace StateMachines::Humanoids::NPC::State::Death {

void DeathStateInSecondaryFlow::Enable() {
    MakeKinematic();
    PlayAnimation();
    DisableNPC();
    SetNewMaterial();
}

void DeathStateInSecondaryFlow::PlayAnimation() const {
    TriggerDeath();
}

void DeathStateInSecondaryFlow::DisableNPC() const {
    NPCPrefab* npc = _npc.Get();
    if (!npc) return;
    StopNPC();
    npc->SetEnabled(false);
}

void DeathStateInSecondaryFlow::SetNewMaterial() const {
    if (!_npc) return;
    engine::Material* gray = _provider.MaterialAfterDeath();
    if (!gray) return;
    for (const engine::Ref<engine::Renderer>& each : _npc->Renderer()) {
        engine::Renderer* renderer = each.Get();
        if (!renderer) continue;
        // Read before SetMaterial below, which replaces the drawn material and with it the
        // transparency to keep.
        const engine::Material* current = renderer->DrawnMaterial();
        // A renderer drawn at alpha 0.4 turns gray at 0.4; one without a material takes the gray's
        // own alpha.
        const float alpha = current ? current->Color().a : gray->Color().a;
        renderer->SetMaterial(gray);
        // The renderer's own copy, so the shared gray of the real dead stays as it is.
        if (engine::Material* own = renderer->GetMaterial()) MaterialExtension::SetAlpha(*own, alpha);
    }
}

}  // namespace StateMachines::Humanoids::NPC::State::Death
