#pragma once

#include "game/foundation/State.h"
#include "game/ui/PathFollowScreen.h"
#include "platform/core/Ref.h"

/// The screen shown while the hero runs its path; the game music goes on.
class ViewPathFollowState : public StateMachines::State {
    INK_OBJECT(ViewPathFollowState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<ViewPathFollowState>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    engine::Ref<PathFollowScreen> _screen;
};
