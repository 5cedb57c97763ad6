#pragma once

#include "game/foundation/Transition.h"
#include "game/humanoids/HealthContainer.h"
#include "platform/core/Ref.h"

/// Leads an enemy into its rebound when it loses health while this transition is live; losses
/// from before it became live are not looked at.
class NPCReboundTransition : public StateMachines::Transition {
    INK_OBJECT(NPCReboundTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<NPCReboundTransition>& f);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnChangeValueHealth(float health);

    engine::Ref<HealthContainer> _container;
    // Not copied: a preview copy starts from the health it was copied with.
    float _reserveHealth = 0.0f;
};
