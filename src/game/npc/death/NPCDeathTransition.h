#pragma once

#include "game/npc/HealthWatchTransition.h"

/// Leads an enemy into its death once its health is at or below zero; a later rise does not take
/// that back. An enemy that is already dead fires at once, without listening.
class NPCDeathTransition : public HealthWatchTransition {
    INK_OBJECT(NPCDeathTransition, HealthWatchTransition)

protected:
    bool FiresOnActivation(float health) override { return health <= 0.0f; }
    void OnChangeValueHealth(float health) override;
};
