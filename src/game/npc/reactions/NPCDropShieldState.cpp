#include "game/npc/reactions/NPCDropShieldState.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

void NPCDropShieldState::OnActivated() {
    NPCPrefab* npc = _npc.Get();
    Shield* shield = _shield.Get();
    if (!npc || !shield) return;
    // Out from under the arm's bone, whose body would otherwise carry the falling shield along.
    shield->GetTransform().SetParent(&npc->GetTransform());
    shield->Drop();
    // The fallen shield belongs to the enemy's flow: it freezes with the enemy while the finger is
    // down, and the enemy's preview copy carries a copy of it in the preview world.
    if (engine::Rigidbody* body = shield->GetGameObject().GetComponent<engine::Rigidbody>())
        npc->AddRigidbody(*body);
}

INK_REGISTER(NPCDropShieldState)

void NPCDropShieldState::Reflect(engine::FieldList<NPCDropShieldState>& f) {
    f.Add("_npc", &NPCDropShieldState::_npc).Add("_shield", &NPCDropShieldState::_shield);
}
