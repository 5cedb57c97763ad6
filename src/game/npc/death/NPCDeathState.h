#pragma once

#include <memory>

#include "game/foundation/State.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/npc/death/DeathParameters.h"
#include "game/npc/death/DeathState.h"
#include "platform/core/Ref.h"

namespace StateMachines::Humanoids::NPC::State::Death {

/// An enemy's end: entering this state stops the machine for good, and the enemy lies gray where it
/// fell. There is no way out of it.
class NPCDeathState : public ::StateMachines::State {
    INK_OBJECT(NPCDeathState, ::StateMachines::State)

public:
    static void Reflect(engine::FieldList<NPCDeathState>& f);

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    std::unique_ptr<DeathState> RegisterDeathState();

    engine::Ref<NPCPrefab> _npc;
    engine::Ref<DeathParameters> _parameters;
    std::unique_ptr<DeathState> _state;
};

}  // namespace StateMachines::Humanoids::NPC::State::Death
