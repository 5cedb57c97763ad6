#pragma once

#include "game/foundation/State.h"
#include "game/level/CharacterContainer.h"
#include "platform/core/Ref.h"

/// The preview while the player draws. It runs the Secondary flow at normal speed only for as long
/// as the hero will need to walk the path drawn so far, then holds it still; drawing on lengthens
/// the path and lets the preview run again.
class SlowingSecondaryFlowState : public StateMachines::State {
    INK_OBJECT(SlowingSecondaryFlowState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<SlowingSecondaryFlowState>& f);

protected:
    /// Every touch down starts the count afresh.
    void OnActivated() override;
    /// Written every step, not only on a change: the preview copies re-time their animators from it.
    void OnPhysicsStep() override;

private:
    engine::Ref<CharacterContainer> _container;
    /// Seconds of game time the preview has run in this drawing.
    float _time = 0.0f;
};
