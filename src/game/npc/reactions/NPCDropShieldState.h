#pragma once

#include "game/combat/Shield.h"
#include "game/foundation/State.h"
#include "game/humanoids/NPCPrefab.h"
#include "platform/core/Ref.h"

/// The enemy lets go of its shield: the shield leaves its hand for the enemy's root object and
/// falls as a physical object.
class NPCDropShieldState : public StateMachines::State {
    INK_OBJECT(NPCDropShieldState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<NPCDropShieldState>& f);

protected:
    void OnActivated() override;

private:
    engine::Ref<NPCPrefab> _npc;
    engine::Ref<Shield> _shield;
};
