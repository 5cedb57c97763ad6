#pragma once

#include "game/npc/attack/AttackState.h"

namespace StateMachines::Humanoids::NPC::State::Attack {

/// The real enemy aims at the real hero in the Primary flow's time, then strikes with the
/// animation it chose when the aim began, and clears the choice so the next attack draws anew.
class AttackStateInPrimaryFlow : public AttackState {
public:
    using AttackState::AttackState;

    void Enable() override;

private:
    void PlayAnimation();
};

}  // namespace StateMachines::Humanoids::NPC::State::Attack
