#pragma once

#include "game/foundation/State.h"
#include "game/humanoids/NPCPrefab.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

/// A struck enemy jumps backward along a curve, landing `_length` behind where it stood. The jump
/// runs to its end whatever the machine does meanwhile.
class NPCReboundState : public StateMachines::State {
    INK_OBJECT(NPCReboundState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<NPCReboundState>& f);

protected:
    void OnActivated() override;

private:
    /// Moves the body's transform itself, not through its rigid body, once per frame for
    /// 1 / `_speed` seconds of game time.
    engine::Routine Rebound();

    engine::Ref<NPCPrefab> _npc;
    /// The height profile of the jump over its normalized time.
    engine::AnimationCurve _jumpCurve;
    /// How strongly the body is pulled toward the moving goal over normalized time.
    engine::AnimationCurve _reboundCurve;
    /// The inverse of the jump's duration in seconds.
    float _speed = 1.0f;
    float _height = 0.0f;
    float _length = 0.0f;
};
