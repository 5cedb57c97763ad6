#pragma once

#include "game/npc/crossbow/ShotWithCrossbowState.h"

namespace StateMachines::Humanoids::NPC::State::ShotWithCrossbow {

/// The real enemy aims at the real hero.
class ShotWithCrossbowStateInPrimaryFlow : public ShotWithCrossbowState {
public:
    using ShotWithCrossbowState::ShotWithCrossbowState;

protected:
    engine::Routine Aim(std::function<void()> done) const override;
};

}  // namespace StateMachines::Humanoids::NPC::State::ShotWithCrossbow
