#include "game/npc/reactions/NPCDropShieldState.h"

#include "platform/core/Transform.h"

void NPCDropShieldState::OnActivated() {
    NPCPrefab* npc = _npc.Get();
    Shield* shield = _shield.Get();
    if (!npc || !shield) return;
    // Out from under the arm's bone, whose body would otherwise carry the falling shield along.
    shield->GetTransform().SetParent(&npc->GetTransform());
    shield->Drop();
}

INK_REGISTER(NPCDropShieldState)

void NPCDropShieldState::Reflect(engine::FieldList<NPCDropShieldState>& f) {
    f.Add("_npc", &NPCDropShieldState::_npc).Add("_shield", &NPCDropShieldState::_shield);
}
