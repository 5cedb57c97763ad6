#pragma once

#include "game/npc/crossbow/ShotWithCrossbowState.h"

namespace StateMachines::Humanoids::NPC::State::ShotWithCrossbow {

/// The enemy's preview copy aims at the hero's preview copy.
class ShotWithCrossbowStateInSecondaryFlow : public ShotWithCrossbowState {
public:
    using ShotWithCrossbowState::ShotWithCrossbowState;

protected:
    engine::Routine Aim(std::function<void()> done) const override;
};

}  // namespace StateMachines::Humanoids::NPC::State::ShotWithCrossbow
