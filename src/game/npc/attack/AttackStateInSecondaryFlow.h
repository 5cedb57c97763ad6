#pragma once

#include "game/npc/attack/AttackState.h"

namespace StateMachines::Humanoids::NPC::State::Attack {

/// A preview copy aims at the preview hero in the Secondary flow's time and strikes with the
/// animation its real enemy chose; it keeps the choice, so every blow it shows is that one.
class AttackStateInSecondaryFlow : public AttackState {
public:
    using AttackState::AttackState;

    void Enable() override;

private:
    void PlayAnimation();
};

}  // namespace StateMachines::Humanoids::NPC::State::Attack
