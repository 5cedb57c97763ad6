#pragma once

#include <functional>

#include "game/combat/Accumulator.h"
#include "game/combat/Crossbow.h"
#include "game/foundation/IState.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/ui/UIWindow.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

namespace StateMachines::Humanoids::NPC::State::ShotWithCrossbow {

/// What the shooting state does in one flow: each shot is announced by the attack animation and the
/// exclamation mark while the enemy turns to its target, and the arrow leaves at the end of that aim
/// only if the attack animation still plays. A shot empties the accumulator as its aim begins.
class ShotWithCrossbowState : public IState {
public:
    static constexpr const char* Attack = "Attack";

    ShotWithCrossbowState(NPCPrefab& npc, Crossbow& crossbow, Accumulator& accumulator, float speedAim,
                          UIWindow& exlamationMark);
    ShotWithCrossbowState(const ShotWithCrossbowState&) = delete;
    ShotWithCrossbowState& operator=(const ShotWithCrossbowState&) = delete;

    /// Shoots at once when charged, and then no more during this stay; otherwise shoots at every
    /// charge from now on.
    void Enable() override;
    /// Stops waiting for charges; an aim under way goes on to its end.
    void Disable() override;

protected:
    /// The aim at `target`: a routine run on the enemy that turns its body toward the target
    /// (height included) a little more every frame, progress advancing by game time x `_speedAim` x
    /// the enemy's flow's time scale, with the mark shown from its start to its end; `done` follows.
    engine::Routine AimAt(engine::Ref<engine::Transform> target, std::function<void()> done) const;
    /// The aim of this flow's variant.
    virtual engine::Routine Aim(std::function<void()> done) const = 0;

    engine::Ref<NPCPrefab> _npc;
    engine::Ref<UIWindow> _exlamationMark;
    float _speedAim = 1.0f;
    engine::Ref<Crossbow> _crossbow;
    engine::Ref<Accumulator> _accumulator;

private:
    void OnCharged();
    void Shot();
};

}  // namespace StateMachines::Humanoids::NPC::State::ShotWithCrossbow
