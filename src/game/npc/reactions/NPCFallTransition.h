#pragma once

#include "game/npc/HealthWatchTransition.h"

/// Leads a hurt enemy into its fall: any loss of health while it is live, or one that happened
/// while it was not, the moment it becomes live again.
class NPCFallTransition : public HealthWatchTransition {
    INK_OBJECT(NPCFallTransition, HealthWatchTransition)

protected:
    void OnCreated() override;
    bool FiresOnActivation(float health) override;
    void OnChangeValueHealth(float health) override;

private:
    // Not copied: a preview copy starts from the health it was copied with.
    float _health = 0.0f;
};
