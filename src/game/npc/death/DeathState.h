#pragma once

#include "game/foundation/AssetProvider.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/npc/death/DeathParameters.h"
#include "platform/core/Ref.h"

namespace StateMachines::Humanoids::NPC::State::Death {

/// What death does in one flow: the enemy stops colliding, its machine stops for good, it turns
/// gray and plays its death animation.
class DeathState {
public:
    DeathState(NPCPrefab& npc, DeathParameters& parameters, AssetProvider provider)
        : _npc(&npc), _parameters(&parameters), _provider(provider) {}
    virtual ~DeathState() = default;
    DeathState(const DeathState&) = delete;
    DeathState& operator=(const DeathState&) = delete;

    virtual void Enable() = 0;

protected:
    /// The body's collider becomes a trigger and its rigid body kinematic: nothing solid is left.
    void MakeKinematic() const;
    /// Stops the machine and the preview copies, and switches the enemy's root component off.
    void StopNPC() const;
    /// Sets "Number" to the chosen death and triggers "Dead".
    void TriggerDeath() const;

    engine::Ref<NPCPrefab> _npc;
    engine::Ref<DeathParameters> _parameters;
    AssetProvider _provider;
};

}  // namespace StateMachines::Humanoids::NPC::State::Death
