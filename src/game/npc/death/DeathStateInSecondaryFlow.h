#pragma once

#include "game/npc/death/DeathState.h"

namespace StateMachines::Humanoids::NPC::State::Death {

/// A preview copy dies as its real enemy will: the same animation, at the preview's speed, gray but
/// as see-through as the preview shows it, and on the preview's layer.
class DeathStateInSecondaryFlow : public DeathState {
public:
    using DeathState::DeathState;

    void Enable() override;

private:
    void PlayAnimation() const;
    void DisableNPC() const;
    void SetNewMaterial() const;
};

}  // namespace StateMachines::Humanoids::NPC::State::Death
