#pragma once

#include "game/foundation/StateMachine.h"

/// One enemy's behaviour; started by its starter once a hero is in the character container.
class NPCStateMachine : public StateMachine {
    INK_OBJECT(NPCStateMachine, StateMachine)
};
