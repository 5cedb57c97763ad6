#pragma once

#include <memory>

#include "game/foundation/IState.h"
#include "game/foundation/State.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/npc/reactions/FallParameters.h"
#include "platform/core/Ref.h"

/// A hurt enemy falls: it plays its fall animation and passes through the hero for 2 seconds.
class NPCFallState : public StateMachines::State {
    INK_OBJECT(NPCFallState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<NPCFallState>& f);

protected:
    /// A real enemy also chooses its fall animation here, once for its whole life.
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::unique_ptr<IState> RegisterFallState();

    engine::Ref<NPCPrefab> _npc;
    engine::Ref<FallParameters> _parameters;
    std::unique_ptr<IState> _state;
};
