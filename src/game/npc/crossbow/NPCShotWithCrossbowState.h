#pragma once

#include <memory>

#include "game/combat/Accumulator.h"
#include "game/combat/Crossbow.h"
#include "game/foundation/IState.h"
#include "game/foundation/State.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/ui/UIWindow.h"
#include "platform/core/Ref.h"

namespace StateMachines::Humanoids::NPC::State::ShotWithCrossbow {

/// A crossbow enemy with the hero in range shoots, each shot announced by the exclamation mark and
/// paced by its accumulator. The real enemy aims at the real hero, its preview copy at the hero's.
class NPCShotWithCrossbowState : public ::StateMachines::State {
    INK_OBJECT(NPCShotWithCrossbowState, ::StateMachines::State)

public:
    static void Reflect(engine::FieldList<NPCShotWithCrossbowState>& f);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::unique_ptr<IState> RegisterState();

    engine::Ref<NPCPrefab> _npc;
    engine::Ref<Crossbow> _crossbow;
    engine::Ref<Accumulator> _accumulator;
    engine::Ref<UIWindow> _exlamationMark;
    float _speedAim = 1.0f;
    std::unique_ptr<IState> _state;
};

}  // namespace StateMachines::Humanoids::NPC::State::ShotWithCrossbow
