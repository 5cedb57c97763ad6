#pragma once

#include "game/foundation/Transition.h"
#include "game/humanoids/HealthContainer.h"
#include "platform/core/Ref.h"

/// Leads a hurt enemy into its fall: any loss of health while it is live, or one that happened
/// while it was not, the moment it becomes live again.
class NPCFallTransition : public StateMachines::Transition {
    INK_OBJECT(NPCFallTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<NPCFallTransition>& f);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnChangeValueHealth(float health);

    engine::Ref<HealthContainer> _container;
    // Not copied: a preview copy starts from the health it was copied with.
    float _health = 0.0f;
};
