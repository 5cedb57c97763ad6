#pragma once

#include "game/foundation/Transition.h"
#include "game/humanoids/NPCPrefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

/// Leads a crossbow enemy into shooting once the real hero is nearer than `_minDistanceToTarget`,
/// tested twice a second of game time. An enemy's preview copy decides by the real hero too.
class NPCShotWithCrossbowTransition : public ::StateMachines::Transition {
    INK_OBJECT(NPCShotWithCrossbowTransition, ::StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<NPCShotWithCrossbowTransition>& f);

    /// Seconds of game time between two distance tests.
    static constexpr float _timeUpdate = 0.5f;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    engine::Routine CastomUpdate();

    engine::Ref<NPCPrefab> _npc;
    float _minDistanceToTarget = 0.0f;
    engine::RoutineHandle _update;
};
