#pragma once

#include "game/foundation/IState.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/npc/reactions/FallParameters.h"
#include "platform/core/Ref.h"
#include "platform/physics/CapsuleCollider.h"

/// What the fall does in both flows: the enemy plays its fall animation and passes through its
/// hero for a while. The two flows differ only in which hero that is.
class NPCFallStrategy : public IState {
public:
    NPCFallStrategy(NPCPrefab& npc, FallParameters& parameters) : _npc(&npc), _parameters(&parameters) {}
    NPCFallStrategy(const NPCFallStrategy&) = delete;
    NPCFallStrategy& operator=(const NPCFallStrategy&) = delete;

    void Enable() override;
    /// Leaving the state neither stops the animation nor shortens the pass-through.
    void Disable() override {}

    /// Seconds of game time during which enemy and hero pass through each other.
    static constexpr int _defaultTimeShutdowCollider = 2;

protected:
    /// The body collider of the hero this enemy passes through, or none.
    virtual engine::CapsuleCollider* HeroCollider() const = 0;

private:
    void PlayAnimation() const;
    void TemporatyShutdownCollider() const;

    engine::Ref<NPCPrefab> _npc;
    engine::Ref<FallParameters> _parameters;
};
