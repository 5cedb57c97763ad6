#pragma once

#include "game/npc/HealthWatchTransition.h"

/// Leads an enemy into its rebound when it loses health while this transition is live; losses
/// from before it became live are not looked at.
class NPCReboundTransition : public HealthWatchTransition {
    INK_OBJECT(NPCReboundTransition, HealthWatchTransition)

protected:
    void OnCreated() override;
    void OnChangeValueHealth(float health) override;

private:
    // Not copied: a preview copy starts from the health it was copied with.
    float _reserveHealth = 0.0f;
};
