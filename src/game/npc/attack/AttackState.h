#pragma once

#include <functional>

#include "game/foundation/GlobalGameState.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/npc/attack/AttackParameters.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

namespace StateMachines::Humanoids::NPC::State::Attack {

/// What the attack state does in one flow: the enemy turns toward its target over a short aim, then
/// plays its chosen attack animation. A hit taken during the aim cancels the attack.
class AttackState {
public:
    /// Replaces the shared aim curve by a new straight one.
    AttackState(NPCPrefab& npc, AttackParameters& parameters);
    virtual ~AttackState() = default;
    AttackState(const AttackState&) = delete;
    AttackState& operator=(const AttackState&) = delete;

    virtual void Enable() = 0;

protected:
    /// Turns the body toward `target` once per frame, harder as the aim goes on, its progress
    /// advancing by game time x SpeedAim x the flow's time scale (read afresh each frame); calls
    /// `done` once the progress reaches 1. Ends without calling it when the enemy loses health, or
    /// its body or the target goes away.
    engine::Routine Aim(engine::Ref<engine::Transform> target, PhysicalEnvironment::PhysicalFlow flow,
                        std::function<void()> done) const;
    /// Sets "Number" to the chosen animation and triggers "Attack".
    void TriggerAnimation() const;

    engine::Ref<NPCPrefab> _npc;
    engine::Ref<AttackParameters> _parameters;

    /// The aim's easing, shared by every attack strategy.
    static inline engine::AnimationCurve _curve;
    /// Forgets the curve for GlobalGameState::Reset.
    static const GlobalGameState::Part _globalReset;
};

}  // namespace StateMachines::Humanoids::NPC::State::Attack
