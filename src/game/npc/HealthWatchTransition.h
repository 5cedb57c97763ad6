#pragma once

#include "game/foundation/Transition.h"
#include "game/humanoids/HealthContainer.h"
#include "platform/core/Ref.h"

/// Base of the enemy's transitions that fire on what its health does (its fall, rebound and death).
/// While live it hears the health container's changes; a change that came while it was not live can
/// fire it the moment it becomes live, and then it does not listen.
class HealthWatchTransition : public StateMachines::Transition {
    INK_OBJECT(HealthWatchTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<HealthWatchTransition>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

    /// Whether `health`, as it stands when the transition becomes live, fires it at once; by default
    /// nothing from before counts.
    virtual bool FiresOnActivation(float health);
    /// A change of health heard while live.
    virtual void OnChangeValueHealth(float health) = 0;

    engine::Ref<HealthContainer> _container;
};
