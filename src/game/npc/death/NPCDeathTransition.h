#pragma once

#include "game/foundation/Transition.h"
#include "game/humanoids/HealthContainer.h"
#include "platform/core/Ref.h"

/// Leads an enemy into its death once its health is at or below zero; a later rise does not take
/// that back.
class NPCDeathTransition : public StateMachines::Transition {
    INK_OBJECT(NPCDeathTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<NPCDeathTransition>& f);

protected:
    /// An enemy that is already dead fires at once, without listening.
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnChangeValueHealth(float health);

    engine::Ref<HealthContainer> _container;
};
