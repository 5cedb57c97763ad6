#pragma once

#include "game/humanoids/Humanoid.h"

/// An enemy; its behaviour lives in its state machine's states.
class NPCPrefab : public Humanoid {
    INK_OBJECT(NPCPrefab, Humanoid)
};
