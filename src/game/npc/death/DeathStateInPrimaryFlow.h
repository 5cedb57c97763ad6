#pragma once

#include "game/npc/death/DeathState.h"

namespace StateMachines::Humanoids::NPC::State::Death {

/// A real enemy dies where it stands: it chooses its death animation when it is created, and at
/// death leaves the enemies' layer for "Default", turns gray and plays the death at full speed.
class DeathStateInPrimaryFlow : public DeathState {
public:
    /// Chooses the death animation now, once for the enemy's whole life.
    DeathStateInPrimaryFlow(NPCPrefab& npc, DeathParameters& parameters, AssetProvider provider);

    void Enable() override;

    static constexpr const char* Default = "Default";
    static constexpr const char* Dead = "Dead";
    static constexpr const char* Number = "Number";

private:
    void PlayAnimation() const;
    void DisableNPC() const;
    void SetNewMaterial() const;
};

}  // namespace StateMachines::Humanoids::NPC::State::Death
